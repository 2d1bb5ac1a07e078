/*
 * Looks up at wake-up what an object can do and which colliders it has, then switches it between
 * selected and unselected. Each capability is held twice: as a component reference that tells
 * whether it still exists, and as an interface pointer that is handed out while it does. Both
 * switches start the IOnSelect reactions and call a hook that subclasses override.
 */
#include "game/interaction/selection/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IOnSelect.h"

namespace Zundrel::Game::Interaction {
namespace {

template <class I>
Engine::Ref<Engine::Component> FindOn(const Engine::SceneObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<I*>(component.get()) != nullptr && !component->IsBeingDestroyed()) {
            return component.get();
        }
    }
    return nullptr;
}

// By the objects' own active flags, so it does not depend on the order objects wake in.
void CollectColliders(const Engine::SceneObject& object, std::vector<Engine::Ref<Engine::Collider>>& out) {
    // An inactive object cuts off its whole subtree, even children that are active themselves.
    if (!object.activeSelf()) {
        return;
    }
    for (Engine::Collider* collider : object.GetComponents<Engine::Collider>()) {
        out.emplace_back(collider);
    }
    for (const Engine::Transform* child : object.transform().children()) {
        CollectColliders(child->Owner(), out);
    }
}

}  // namespace

void Selectable::Inject(Utils::ICancellationTokenProvider* cancellationTokenProvider) {
    ctProvider_ = cancellationTokenProvider;
}

void Selectable::Awake() {
    interactable_ = FindOn<IInteractable>(gameObject());
    grabbable_ = FindOn<IGrabbable>(gameObject());
    consumable_ = FindOn<IConsumable>(gameObject());
    interactableTarget_ = dynamic_cast<IInteractable*>(interactable_.Get());
    grabbableTarget_ = dynamic_cast<IGrabbable*>(grabbable_.Get());
    consumableTarget_ = dynamic_cast<IConsumable*>(consumable_.Get());
    bool anySet = false;
    for (const auto& collider : colliders) {
        anySet = anySet || collider != nullptr;
    }
    // A list of nothing but null references counts as empty: {null, null} is rebuilt, while {null,
    // box} is kept as it stands.
    if (!anySet) {
        colliders.clear();
        CollectColliders(gameObject(), colliders);
        if (colliders.empty()) {
            Engine::Log::Warning("El selectable " + gameObject().name + " no tiene colliders");
        }
    }
}

IInteractable* Selectable::Interactable() const {
    // The cached pointer would dangle once its component is gone, so the reference is asked first.
    return interactable_.Get() != nullptr ? interactableTarget_ : nullptr;
}

IGrabbable* Selectable::Grabbable() const {
    return grabbable_.Get() != nullptr ? grabbableTarget_ : nullptr;
}

IConsumable* Selectable::Consumable() const {
    return consumable_.Get() != nullptr ? consumableTarget_ : nullptr;
}

bool Selectable::IsActive() const {
    return gameObject().activeSelf();
}

Engine::Transform& Selectable::Transform() const {
    return gameObject().transform();
}

Engine::CancellationToken Selectable::AppToken() const {
    return ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken::None();
}

void Selectable::Select() {
    if (Selected()) {
        return;
    }
    SetSelected(true);
    for (IOnSelect* reaction : gameObject().GetComponents<IOnSelect>()) {
        reaction->DoOnSelect(AppToken()).Forget();
    }
    ItemResponseToSelect();
}

void Selectable::Unselect() {
    if (!Selected()) {
        return;
    }
    for (IOnSelect* reaction : gameObject().GetComponents<IOnSelect>()) {
        reaction->DoOnUnselect(AppToken()).Forget();
    }
    // Cleared after the reactions are started, while Select sets the flag before them: in both
    // directions the object still counts as selected when they are called.
    SetSelected(false);
    ItemResponseToUnselect();
    if (IInteractable* interactable = Interactable()) {
        interactable->StopInteraction();
    }
}

}  // namespace Zundrel::Game::Interaction
