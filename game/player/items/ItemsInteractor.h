#pragma once

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsInteractor.h"

namespace Zundrel::Game::Player {

// Turns a press of the interact button into an interaction with the current selection (and, when the
// interactable accepts and the selection is an item, a grab), and a press of the drop button into a drop.
// The interaction input keeps CurrentInteractable and CurrentGrabbable in step with the selector.
class ItemsInteractor final : public Engine::Component, public IItemsInteractor {
public:
    // Finds the grabber on its own object.
    void Start() override;

    Interaction::IInteractable* CurrentInteractable() const override { return interactable_.Get(); }
    void SetCurrentInteractable(Interaction::IInteractable* value) override { interactable_.Reset(value); }
    Interaction::IGrabbable* CurrentGrabbable() const override { return grabbable_.Get(); }
    void SetCurrentGrabbable(Interaction::IGrabbable* value) override { grabbable_.Reset(value); }
    bool Grabbing() const override { return grabbing_; }
    void SetGrabbing(bool value) override { grabbing_ = value; }
    bool Dropping() const override { return dropping_; }
    void SetDropping(bool value) override { dropping_ = value; }
    Engine::Task<> DoInteract(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoDropItem(Engine::CancellationToken cancellationToken) override;

    // For code that builds the player without a scene file.
    void SetItemsGrabber(IItemsGrabber* grabber) { itemsGrabber_ = grabber; }

private:
    IItemsGrabber* itemsGrabber_ = nullptr;
    // Read null once their components are gone: the input clears them only when the selection moves on.
    Engine::InterfaceRef<Interaction::IInteractable> interactable_;
    Engine::InterfaceRef<Interaction::IGrabbable> grabbable_;
    bool grabbing_ = false;
    bool dropping_ = false;
};

}  // namespace Zundrel::Game::Player
