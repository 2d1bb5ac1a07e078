#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Game::Interaction {
class IInteractable;
class IGrabbable;
}  // namespace Zundrel::Game::Interaction

namespace Zundrel::Game::Player {

// What the next interaction acts on, and the interaction and drop themselves.
class IItemsInteractor {
public:
    virtual ~IItemsInteractor() = default;

    virtual Interaction::IInteractable* CurrentInteractable() const = 0;
    virtual void SetCurrentInteractable(Interaction::IInteractable* interactable) = 0;
    virtual Interaction::IGrabbable* CurrentGrabbable() const = 0;
    virtual void SetCurrentGrabbable(Interaction::IGrabbable* grabbable) = 0;
    virtual bool Grabbing() const = 0;
    virtual void SetGrabbing(bool value) = 0;
    virtual bool Dropping() const = 0;
    virtual void SetDropping(bool value) = 0;
    // Ends when the interaction, and the grab that follows it, are over.
    virtual Engine::Task<> DoInteract(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> DoDropItem(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::Player
