/*
 * Reacts to colliders that enter trigger volumes by changing objects, interactables, items, the
 * player and the HUD. Each handler first filters the collider, by a TriggerPartners test or a tag,
 * and leaves before touching anything when the partner is wrong. It then resolves its target and
 * does nothing if that is missing. The handlers do not depend on one another, and the only member
 * any of them writes is the changed flag of the new-conditions volume.
 */
#include "game/world/triggers/TriggerReactions.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/input/interface/IGameInputSkipEventView.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISetNewConditionsToInteractable.h"
#include "game/player/interface/IExternalMovesReceiver.h"
#include "game/player/interface/IPlayerMovement.h"
#include "game/world/reactions/ReactionSupport.h"
#include "game/world/triggers/TriggerPartners.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {

namespace {

constexpr float kThrowTurnSeconds = 2.0f;
constexpr int kThrowTurnDegrees = 180;  // each axis turns to 0..179 degrees

}  // namespace

void ActiveObjectOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!TriggerPartners::IsPlayer(other)) {
        return;
    }
    Engine::SceneObject* object =
        RequiredField(*this, "ActiveObjectOnPlayerTriggerEnter", objectToActive, "objectToActive");
    if (object == nullptr) {
        return;
    }
    // Tests the state in the hierarchy, so an object that is on itself but sits under an inactive
    // parent counts as off and takes this branch. An object already showing is left alone unless
    // unactiveIfActive is set.
    if (!object->activeInHierarchy()) {
        object->SetActive(true);
    } else if (unactiveIfActive) {
        object->SetActive(false);
    }
}

void EnableInteractableOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!TriggerPartners::IsPlayer(other)) {
        return;
    }
    if (auto* target = RequiredOn<Interaction::IInteractable>(*this, "EnableInteractableOnPlayerTriggerEnter",
                                                              interactable, "interactable", "interactable")) {
        target->SetEnabled(true);
    }
}

void ChangeInteractableConditionsOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // meetOnce acts as the switch for the whole reaction: while it is false, nothing happens on
    // any entry. changed is a declared field too, so a volume can begin already used up.
    if (!TriggerPartners::IsPlayer(other) || !meetOnce || changed) {
        return;
    }
    if (auto* setter = RequiredOn<Interaction::ISetNewConditionsToInteractable>(
            *this, "ChangeInteractableConditionsOnPlayerTriggerEnter", interactable, "interactable",
            "new-conditions setter")) {
        setter->SetNewConditions();
        // Set only once a setter was found and called, so an entry without one leaves the volume
        // ready for the next.
        changed = true;
    }
}

// The entering item is matched by name, but the one moved is the referenced grabbable. If a second
// copy of the same name enters, the referenced item is still the one that jumps to the target.
void MoveGrabbableToPositionOnGrabbableTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!TriggerPartners::IsGrabbable(other, grabbable.Get())) {
        return;
    }
    constexpr const char* kType = "MoveGrabbableToPositionOnGrabbableTriggerEnter";
    auto* item = RequiredOn<Interaction::IGrabbable>(*this, kType, grabbable, "grabbable", "grabbable");
    Engine::SceneObject* where = RequiredField(*this, kType, transformWhereMove, "transformWhereMove");
    // The item supplies the transform to move, which may be null; in that case nothing is moved.
    Engine::Transform* carried = item != nullptr ? item->ItemTransform() : nullptr;
    if (carried != nullptr && where != nullptr) {
        carried->SetPositionAndRotation(where->transform().position(), where->transform().rotation());
    }
}

void MovePlayerOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // Goes by the tag alone, so a tagged collider without a character controller also passes. The
    // controller that is moved comes from the injected player, not from the collider.
    if (!TriggerPartners::HasPlayerTag(other) || player == nullptr || player->PlayerMovement() == nullptr) {
        return;
    }
    Engine::CharacterController* controller = player->PlayerMovement()->CharacterController();
    auto* receiver =
        controller != nullptr ? controller->GetComponent<Player::IExternalMovesReceiver>() : nullptr;
    if (receiver == nullptr) {
        return;
    }
    // A player standing still has no way to be pushed back along; normalising nothing would give NaNs.
    const Engine::Vector3 velocity = controller->velocity();
    const float speed = glm::length(velocity);
    // Dividing by the speed leaves a unit vector, so the walking speed does not change the push: a
    // velocity of (3, 0, 4) has speed 5 and gives (0.6, 0, 0.8).
    const Engine::Vector3 direction = speed > 1e-5f ? velocity / speed : Engine::Vector3(0.0f);
    receiver->ApplyMoveByDirection(distance, duration, direction, curve).Forget();
}

void ForceSkipViewOnTransportTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // A transport without the player aboard is ignored, so only a ride that carries the player can
    // skip the event.
    if (TriggerPartners::TransporterCarryingPlayer(other) == nullptr ||
        gameInputControllerManager == nullptr) {
        return;
    }
    if (auto* skip = UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::Input::IGameInputSkipEventView>(
            gameInputControllerManager->GameInputViews())) {
        skip->Skip();
    }
}

void FreePlayerFromTransportOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // Unlike the skip volume, this one does not ask whether the player is aboard, so FreePlayer is
    // also called on an empty transport.
    IPlayerTransporter* transporter = TriggerPartners::TransporterOf(other);
    if (transporter == nullptr) {
        return;
    }
    if (auto* where = RequiredField(*this, "FreePlayerFromTransportOnTriggerEnter", transformWhereLeavePlayer,
                                    "transformWhereLeavePlayer")) {
        transporter->FreePlayer(where->transform());
    }
}

void ShowTextOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag(tagToDetect) || canvasRoot == nullptr) {
        return;
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    // Without a localisation service the key itself is shown.
    const std::string text =
        localizationService != nullptr ? localizationService->GetLocalizedText(messageText) : messageText;
    // Without a provider a default token is passed, so the message is not tied to any shared
    // cancellation.
    Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken();
    view->ShowMessage(text, std::move(token), Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}).Forget();
}

void ThrowObjectsOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag(otherTag)) {
        return;
    }
    // Fetched once for the whole list. Without a tween manager the objects are still pushed, but
    // do not tumble.
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    for (const ObjectTransformToMove& entry : objectsToThrow) {
        Engine::SceneObject* object = entry.objectToMove.Get();
        auto* body = object != nullptr ? object->GetComponent<Engine::Rigidbody>() : nullptr;
        if (body == nullptr) {
            Engine::Log::Error("ThrowObjectsOnTriggerEnter on '" + gameObject().name +
                               "': an entry of 'objectsToThrow' has no rigid body");
            // One bad entry does not stop the rest of the list from being thrown.
            continue;
        }
        // Must come before the push, as a kinematic body does not respond to forces.
        body->isKinematic = false;
        body->AddForce(entry.force, Engine::ForceMode::Force);
        // Each axis is drawn on its own, so objects thrown together turn differently.
        const Engine::Vector3 turn{static_cast<float>(Engine::Random::Range(0, kThrowTurnDegrees)),
                                   static_cast<float>(Engine::Random::Range(0, kThrowTurnDegrees)),
                                   static_cast<float>(Engine::Random::Range(0, kThrowTurnDegrees))};
        if (tweens != nullptr) {
            tweens->LocalRotate(object->transform(), turn, kThrowTurnSeconds);
        }
    }
}

}  // namespace Zundrel::Game::Environment
