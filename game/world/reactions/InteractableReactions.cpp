/*
 * Switches parts of scene objects on or off when a checkable event is achieved or failed. Most
 * handlers are thin: they reduce the outcome to a bool and pass it to Apply, which finds the
 * target and sets it. The target is looked up anew at every event, so nothing is cached between
 * calls. Where it comes back null the handler changes nothing.
 */
#include "game/world/reactions/InteractableReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IInteractableHUD.h"
#include "game/world/reactions/ReactionSupport.h"

namespace Zundrel::Game::Environment {

namespace {

// Callers must check the result for null before using it.
Interaction::IInteractable* InteractableOn(const Engine::Component& self, const char* type,
                                           const Engine::Ref<Engine::SceneObject>& field) {
    return RequiredOn<Interaction::IInteractable>(self, type, field, "interactable", "interactable");
}

}  // namespace

// Replaces the base Start instead of extending it, so ListensToFail plays no part here. A handler
// that is switched off stays an empty function, which the subscription's Add skips.
void ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    std::function<void()> onAchieve;
    std::function<void()> onFail;
    if (achieveEnabled) {
        onAchieve = [this] { EventCheckableOnAchieve(); };
    }
    if (failEnabled) {
        onFail = [this] { EventCheckableOnFail(); };
    }
    subscription_.Add(checkableEventsProvider->GetCheckableEvent(eventToCheckName), std::move(onAchieve),
                      std::move(onFail));
}

// With activeOnAchieve false, an achievement calls this with false and a failure with true, so the
// event locks the interactable and its failure opens it again.
void ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent::Apply(bool state) {
    Interaction::IInteractable* target =
        InteractableOn(*this, "ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent", interactable);
    if (target == nullptr) {
        return;
    }
    // Reached only after the interactable was found through this same reference.
    Engine::SceneObject& object = *interactable.Get();
    // The collider and the marker are both optional; the interactable's own switch below is set in
    // either case.
    if (auto* collider = object.GetComponent<Engine::Collider>()) {
        collider->SetEnabled(state);
    }
    // The marker sits on the interactable or below it; switched off it would still catch the player's look.
    if (auto* hud = object.GetComponentInChildren<Player::IInteractableHUD>(true)) {
        if (Engine::Collider* col = hud->Collider()) {
            col->SetEnabled(state);
        }
    }
    target->SetEnabled(state);
}

void EnableInteractableOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* target = InteractableOn(*this, "EnableInteractableOnAchieveCheckableEvent", interactable)) {
        target->SetEnabled(true);
    }
}

// Looks on its own object, having no field to point elsewhere, and so reports a missing
// interactable itself.
void DisableInteractableOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* target = GetComponent<Interaction::IInteractable>()) {
        target->SetEnabled(false);
    } else {
        Engine::Log::Error("DisableInteractableOnAchieveCheckableEvent on '" + gameObject().name +
                           "': its object has no interactable");
    }
}

// Touches the interactable's switch alone and leaves colliders as they are, unlike
// ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent.
void EnableOrDisableInteractableOnAchieveOrFailCheckableEvent::Apply(bool state) {
    if (auto* target =
            InteractableOn(*this, "EnableOrDisableInteractableOnAchieveOrFailCheckableEvent", interactable)) {
        target->SetEnabled(state);
    }
}

// One way: no failure handler turns the collider or the physics back on. The body is optional and
// is looked up from the collider, not from this component's object.
void DisableColliderOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    Engine::Collider* collider = RequiredField(*this, "DisableColliderOnAchieveCheckableEvent",
                                               colliderToDisable, "colliderToDisable");
    if (collider == nullptr) {
        return;
    }
    collider->SetEnabled(false);
    if (auto* body = collider->GetComponent<Engine::Rigidbody>()) {
        body->isKinematic = true;
    }
}

void EnableRendererOnAchieveCheckableEvent::Apply(bool state) {
    if (auto* renderer =
            RequiredField(*this, "EnableRendererOnAchieveCheckableEvent", meshRenderer, "meshRenderer")) {
        renderer->SetEnabled(state);
    }
}

// With setCarveOnAchieve false, an achievement stops the carving and a failure starts it.
void EnableOrDisableCarveOnAchieveOrFailCheckableEvent::Apply(bool carve) {
    if (auto* target =
            RequiredField(*this, "EnableOrDisableCarveOnAchieveOrFailCheckableEvent", obstacle, "obstacle")) {
        target->carving = carve;
    }
}

}  // namespace Zundrel::Game::Environment
