#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IInteractableProvider.h"

namespace Zundrel::Game::Interaction {

// A component that hands out one interactable it chose.
class InteractableProviderBase : public Engine::Component, public IInteractableProvider {
public:
    IInteractable* GetInteractableFromProvider() override { return GetInteractable(); }

protected:
    virtual IInteractable* GetInteractable() = 0;
};

// Picks, when the level starts, one interactable of a group as the right one (the right locker):
// using it starts one response, using any other of the group starts the other.
class InteractResponseManager : public InteractableProviderBase {
public:
    // At least one.
    std::vector<Engine::Ref<Interactable>> interactables;
    Engine::Ref<Interactable> selectedInteractableResponse;
    Engine::Ref<Interactable> notSelectedInteractableResponse;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &InteractResponseManager::interactables);
        f.Field("selectedInteractableResponse", &InteractResponseManager::selectedInteractableResponse);
        f.Field("notSelectedInteractableResponse", &InteractResponseManager::notSelectedInteractableResponse);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractResponseManager::ctProvider);
    }

    // The pick, made once per level load; null before Start or with an empty list.
    Interactable* SelectedInteractable() const { return selectedInteractable_.Get(); }

    void Start() override;
    void OnDestroy() override;

protected:
    IInteractable* GetInteractable() override { return SelectedInteractable(); }

private:
    struct Subscription {
        Engine::Ref<Interactable> interactable;
        Engine::EventHandle handle;
    };
    void Respond(const Engine::Ref<Interactable>& response);

    Engine::Ref<Interactable> selectedInteractable_;
    std::vector<Subscription> subscriptions_;  // removed when destroyed
};

}  // namespace Zundrel::Game::Interaction
