/*
 * Carries out the effects of an interaction on scene objects: moving, turning, switching on and
 * off, reparenting, pushing, breaking and recolouring. Each reaction does its work in DoOnInteract
 * and returns a task; those that wait for a tween or a delay are coroutines, while the others act
 * at once and return a finished task. Some report an unset field as a failed task through Unset,
 * others simply do nothing. Rigidbodies looked up on the first use are kept for later
 * interactions, and the last function registers the types.
 */
#include "game/interaction/reactions/world/WorldObjectReactions.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string_view>

#include <glm/geometric.hpp>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/flow/interface/IReplaceable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/interaction/items/triggers/ItemTriggerOwners.h"
#include "game/interaction/reactions/world/ObjectTweens.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Interaction {

namespace {

// Builds the exception without throwing it, so that coroutines can rethrow it and plain functions
// can pass it to FromException. For RotateOnInteract on an object named Door the text is:
// RotateOnInteract on 'Door': field 'transformToRotate' is not set.
std::exception_ptr Unset(const Engine::Component& reaction, std::string_view type, std::string_view field) {
    return std::make_exception_ptr(std::runtime_error(std::string(type) + " on '" +
                                                      reaction.gameObject().name + "': field '" +
                                                      std::string(field) + "' is not set"));
}

// The toggle the activation reactions share.
void Toggle(Engine::SceneObject& object, bool active, bool disactiveIfActived) {
    // An inactive object is switched on whatever the flag says; an active one is switched off only
    // if the flag is set. The caller decides what counts as active.
    if (!active) {
        object.SetActive(true);
    } else if (disactiveIfActived) {
        object.SetActive(false);
    }
}

// Rounds to the nearest millisecond and treats negative times as zero: 0.25 gives 250, -1 gives 0.
int MillisecondsOf(float seconds) {
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * 1000.0f));
}

// Normalising a zero vector would divide by its zero length, so zero stays zero. (3, 0, 4) has
// length 5 and becomes (0.6, 0, 0.8).
Engine::Vector3 NormalisedOrZero(const Engine::Vector3& v) {
    return glm::length(v) > 0.0f ? glm::normalize(v) : Engine::Vector3(0.0f);
}

}  // namespace

Engine::Task<> MoveObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* object = objectToMoveTransform.Get();
    if (object == nullptr) {
        std::rethrow_exception(Unset(*this, "MoveObjectOnInteract", "objectToMoveTransform"));
    }
    // An rb that is already set is kept; otherwise the body is looked up on the reaction's own
    // object, which need not be the object being moved.
    if (rb == nullptr) {
        rb = GetComponent<Engine::Rigidbody>();
    }
    if (Engine::Rigidbody* body = rb.Get()) {
        body->isKinematic = false;
    }
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    // With no tween manager the task completes without moving the object, though the body has
    // already been made non-kinematic.
    if (tweens == nullptr) {
        co_return;
    }
    // Without the interaction's token: a cancelled interaction does not cut the move short.
    co_await Utils::Extensions::DOAsync(
        MoveAndRotateSequence(*tweens, object->transform(), finalPosition, finalRotation, animDuration,
                              localMovement, rotateCurve, movementCurve),
        Engine::CancellationToken::None());
}

Engine::Task<> ActiveObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (Engine::SceneObject* object = objectToActive.Get()) {
        // Judged by the whole hierarchy: an object whose own flag is on but whose parent is off
        // counts as inactive here.
        Toggle(*object, object->activeInHierarchy(), disactiveIfActived);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ActiveObjectsOnInteract::DoOnInteract(Engine::CancellationToken) {
    for (const Engine::Ref<Engine::SceneObject>& entry : objectsToActive) {
        if (Engine::SceneObject* object = entry.Get()) {
            // Judged by the object's own flag, unlike the single-object reaction: under an
            // inactive parent an object with its flag on counts as active and can be switched off.
            // Empty entries are skipped.
            Toggle(*object, object->activeSelf(), disactiveIfActived);
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ActiveObjectWithDelayOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    // An unset object ends the task before the delay, not after it.
    if (objectToActive == nullptr) {
        co_return;
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(MillisecondsOf(delay), cancellationToken);
    }
    // Resolved again after the wait, since the object may have gone in the meantime; its active
    // state is also read only now, so changes made during the delay count.
    if (Engine::SceneObject* object = objectToActive.Get()) {
        Toggle(*object, object->activeInHierarchy(), disactiveIfActived);
    }
}

Engine::Task<> UnactiveObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* object = objectToUnactive.Get();
    if (object == nullptr) {
        return Engine::FromException(Unset(*this, "UnactiveObjectOnInteract", "objectToUnactive"));
    }
    object->SetActive(false);
    return Engine::CompletedTask();
}

Engine::Task<> SwitchBetweenObjectsOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* first = objectActiveOnBegin.Get();
    Engine::SceneObject* second = objectUnactiveOnBegin.Get();
    // The swap runs only from the starting state, first on and second off. Afterwards the test
    // fails, so another interaction neither swaps back nor plays the sound until the state is put
    // back, as Restore does.
    if (first != nullptr && second != nullptr && first->activeInHierarchy() && !second->activeInHierarchy()) {
        first->SetActive(false);
        second->SetActive(true);
        if (!soundOnInteract.empty() && audioProvider != nullptr) {
            audioProvider->Play3DSoundAtTransform(soundOnInteract, transform());
        }
    }
    return Engine::CompletedTask();
}

// Sets both objects whatever their current state, silently, and handles each one even if the other
// is unset.
void SwitchBetweenObjectsOnInteract::Restore() {
    if (Engine::SceneObject* first = objectActiveOnBegin.Get()) {
        first->SetActive(true);
    }
    if (Engine::SceneObject* second = objectUnactiveOnBegin.Get()) {
        second->SetActive(false);
    }
}

Engine::Task<> InteractActiveFromListOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    for (const Engine::Ref<Interactable>& entry : interactables) {
        Interactable* interactable = entry.Get();
        // Activity is read at each entry's own turn, not for the whole list beforehand. The
        // interactions are started in list order without waiting for one another, so this task may
        // finish before they do.
        if (interactable != nullptr && interactable->gameObject().activeInHierarchy()) {
            interactable->Interact(cancellationToken).Forget();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> RotateOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* object = transformToRotate.Get();
    if (object == nullptr) {
        std::rethrow_exception(Unset(*this, "RotateOnInteract", "transformToRotate"));
    }
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        co_return;
    }
    // The target is an absolute local rotation, so interacting again aims at the same angle and
    // adds no further turn. The task lasts as long as the tween.
    Engine::Tween tween =
        tweens->LocalRotate(object->transform(), finalRotation, animDuration, Engine::RotateMode::Fast);
    tween.SetEase(rotateCurve);
    co_await Utils::Extensions::DOAsync(tween, Engine::CancellationToken::None());
}

Engine::Task<> AddRotationToObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* object = objectToMoveTransform.Get();
    if (object == nullptr) {
        return Engine::FromException(Unset(*this, "AddRotationToObjectOnInteract", "objectToMoveTransform"));
    }
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        // Tweens already on this transform are ended first, because the new turn is relative to
        // where it starts and should not compete with an older one.
        tweens->KillAll(object->transform(), true);
        // With addRotation (0, 90, 0) the object turns 90 degrees on from its starting angle. The
        // tween is not awaited, so the interaction does not wait for animDuration.
        tweens->LocalRotate(object->transform(), addRotation, animDuration, Engine::RotateMode::FastBeyond360)
            .SetRelative(true);
    }
    return Engine::CompletedTask();
}

Engine::Task<> DoShakeRotationOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* object = transformToShake.Get();
    if (object == nullptr) {
        std::rethrow_exception(Unset(*this, "DoShakeRotationOnInteract", "transformToShake"));
    }
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        co_return;
    }
    // Awaited to its end without the interaction's token, so cancelling the interaction does not
    // stop the shake.
    co_await Utils::Extensions::DOAsync(
        tweens->ShakeRotation(object->transform(), duration, strength, vibrato, fadeOut),
        Engine::CancellationToken::None());
}

Engine::Task<> SetParentOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* object = objectToSetParent.Get();
    Engine::SceneObject* newParent = parent.Get();
    if (object == nullptr) {
        return Engine::FromException(Unset(*this, "SetParentOnInteract", "objectToSetParent"));
    }
    if (newParent == nullptr) {
        return Engine::FromException(Unset(*this, "SetParentOnInteract", "parent"));
    }
    Engine::Transform& t = object->transform();
    // The parent has to change before the two local setters: they work in the current parent's
    // space, and together they put the object on the new parent's origin with the parent's
    // orientation.
    t.SetParent(&newParent->transform(), true);
    t.SetLocalPosition(Engine::Vector3(0.0f));
    t.SetLocalRotation(glm::identity<Engine::Quaternion>());
    return Engine::CompletedTask();
}

Engine::Task<> DetachChildOnInteract::DoOnInteract(Engine::CancellationToken) {
    // If no child is set, the first one is picked and remembered. Later interactions therefore
    // address that same object and do not go on to the next child.
    if (child == nullptr && transform().childCount() > 0) {
        child = &transform().GetChild(0)->Owner();
    }
    if (Engine::SceneObject* object = child.Get()) {
        object->transform().SetParent(nullptr, true);
    }
    return Engine::CompletedTask();
}

Engine::Task<> AddForceOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (rb == nullptr) {
        rb = GetComponent<Engine::Rigidbody>();
    }
    Engine::Rigidbody* body = rb.Get();
    // Without a body nothing below happens, the layer change included.
    if (body == nullptr) {
        return Engine::CompletedTask();
    }
    // Must come before the pushes, because a kinematic body does not respond to forces.
    body->isKinematic = false;
    Engine::Vector3 direction(0.0f);
    if (useCustomForce) {
        // Only the direction of customForce counts; its strength comes from forceMultiplier. (0,
        // 0, 10) with a multiplier of 5 pushes with (0, 0, 5).
        direction = NormalisedOrZero(customForce);
    } else if (player != nullptr && player->PlayerCamera() != nullptr) {
        // Without a custom force the push follows the player's view; with no player or camera the
        // direction stays zero.
        direction = player->PlayerCamera()->Transform().forward();
    }
    if (relativeForce) {
        body->AddRelativeForce(direction * forceMultiplier, forceMode);
    } else {
        body->AddForce(direction * forceMultiplier, forceMode);
    }
    // The torque is scaled by the same forceMultiplier as the push, so changing that value alters
    // both. A zero customTorqueForce stays zero and is skipped.
    const Engine::Vector3 torque = NormalisedOrZero(customTorqueForce) * forceMultiplier;
    if (torque != Engine::Vector3(0.0f)) {
        if (relativeTorque) {
            body->AddRelativeTorque(torque, forceMode);
        } else {
            body->AddTorque(torque, forceMode);
        }
    }
    if (ignoreCollisionOfCharacters) {
        const int layer = Engine::Layers::NameToLayer(kIgnoreCharactersLayer);
        // A negative index means that the layer name was not found, and the layers are then left
        // as they are.
        if (layer >= 0) {
            gameObject().SetLayer(layer);
            // A selectable names its own colliders, which may sit on other objects, so each
            // collider's object is moved to the layer. Without a selectable, the colliders in the
            // hierarchy are used, inactive ones included.
            if (auto* selectable = GetComponent<ISelectable>()) {
                for (const Engine::Ref<Engine::Collider>& collider : selectable->Collider()) {
                    if (collider != nullptr) {
                        collider->gameObject().SetLayer(layer);
                    }
                }
            } else {
                for (Engine::Collider* collider :
                     gameObject().GetComponentsInChildren<Engine::Collider>(true)) {
                    collider->gameObject().SetLayer(layer);
                }
            }
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> EnablePhysicsOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (rb == nullptr) {
        rb = GetComponent<Engine::Rigidbody>();
    }
    if (Engine::Rigidbody* body = rb.Get()) {
        body->isKinematic = false;
    }
    return Engine::CompletedTask();
}

Engine::Task<> SetNotStaticOnInteract::DoOnInteract(Engine::CancellationToken) {
    gameObject().isStatic = false;
    return Engine::CompletedTask();
}

Engine::Task<> BreakObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    // Breaking happens once: the flag is set before any piece is touched, so a further interaction
    // does not push the pieces again.
    if (done_) {
        return Engine::CompletedTask();
    }
    done_ = true;
    // The parent is switched on first, so that pieces hanging under it can be active when they are
    // pushed.
    if (Engine::SceneObject* parentObject = piecesParent.Get()) {
        parentObject->SetActive(true);
    }
    for (const Engine::Ref<Engine::SceneObject>& piece : pieces) {
        Engine::Rigidbody* body = piece != nullptr ? piece->GetComponent<Engine::Rigidbody>() : nullptr;
        if (body != nullptr) {
            // Freed before the push, as a kinematic body would ignore it. Each piece gets the full
            // forceToApply as an impulse; it is not shared out among them.
            body->isKinematic = false;
            body->AddForce(forceToApply, Engine::ForceMode::Impulse);
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> EnableColliderOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::Collider* target = collider.Get();
    if (target == nullptr) {
        return Engine::FromException(Unset(*this, "EnableColliderOnInteract", "collider"));
    }
    // The qualified name calls Component's own SetEnabled directly, past any function of that name
    // in Collider.
    target->Component::SetEnabled(true);
    return Engine::CompletedTask();
}

Engine::Task<> DisableColliderOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::Collider* target = collider.Get();
    if (target == nullptr) {
        return Engine::FromException(Unset(*this, "DisableColliderOnInteract", "collider"));
    }
    target->Component::SetEnabled(false);
    return Engine::CompletedTask();
}

Engine::Task<> EnableCollisionDetectionOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (timeAdapter != nullptr) {
        // The delay is given no token, so cancelling the interaction does not shorten it.
        co_await timeAdapter->Delay(MillisecondsOf(detectCollisionsDelay));
    }
    // Looked up after the delay, so a component added meanwhile is found, and a missing one is
    // reported only once the wait is over.
    auto* collisionable = GetComponent<Collisionable>();
    if (collisionable == nullptr) {
        std::rethrow_exception(
            Unset(*this, "EnableCollisionDetectionOnInteract", "Collisionable on its object"));
    }
    collisionable->fireEventsEnabled = true;
}

Engine::Task<> ReplaceMeshOnInteract::DoOnInteract(Engine::CancellationToken) {
    // Follows the chain from player to grabber to held item to its transform; a null at any link
    // leaves the later ones null, and empty hands mean that nothing is replaced.
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    IGrabbable* held = grabber != nullptr ? grabber->CurrentItem() : nullptr;
    Engine::Transform* itemTransform = held != nullptr ? held->ItemTransform() : nullptr;
    if (itemTransform != nullptr) {
        if (auto* replaceable = itemTransform->Owner().GetComponent<Items::IReplaceable>()) {
            replaceable->Replace();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ReplaceMeshOnObjectOnInteract::DoOnInteract(Engine::CancellationToken) {
    // Works on a set object instead of the held item; an unset target or one without IReplaceable
    // is passed over without an error.
    if (Engine::SceneObject* object = target.Get()) {
        if (auto* replaceable = object->GetComponent<Items::IReplaceable>()) {
            replaceable->Replace();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> AddColorToMaterialOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (Engine::MeshRenderer* renderer = addColorRenderer.Get()) {
        // A reference, so the sums are written straight into the material and add up over repeated
        // interactions. Each channel is held between 0 and 1: 0.9 plus 0.3 gives 1, and 0.2 plus
        // -0.5 gives 0.
        Engine::Color& color = renderer->material().color;
        color.r = std::clamp(color.r + addColor.r, 0.0f, 1.0f);
        color.g = std::clamp(color.g + addColor.g, 0.0f, 1.0f);
        color.b = std::clamp(color.b + addColor.b, 0.0f, 1.0f);
        color.a = std::clamp(color.a + addColor.a, 0.0f, 1.0f);
    }
    return Engine::CompletedTask();
}

// The five types that use a time adapter, an audio provider or the player go through
// RegisterInjectableComponent; the tween reactions fetch their manager through
// TweenManager::Current and need no injection for it.
void RegisterWorldReactionTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    registry.RegisterComponent<MoveObjectOnInteract>("MoveObjectOnInteract");
    registry.RegisterComponent<ActiveObjectOnInteract>("ActiveObjectOnInteract");
    registry.RegisterComponent<ActiveObjectsOnInteract>("ActiveObjectsOnInteract");
    RegisterInjectableComponent<ActiveObjectWithDelayOnInteract>(registry, "ActiveObjectWithDelayOnInteract");
    registry.RegisterComponent<UnactiveObjectOnInteract>("UnactiveObjectOnInteract");
    RegisterInjectableComponent<SwitchBetweenObjectsOnInteract>(registry, "SwitchBetweenObjectsOnInteract");
    registry.RegisterComponent<InteractActiveFromListOnInteract>("InteractActiveFromListOnInteract");
    registry.RegisterComponent<RotateOnInteract>("RotateOnInteract");
    registry.RegisterComponent<AddRotationToObjectOnInteract>("AddRotationToObjectOnInteract");
    registry.RegisterComponent<DoShakeRotationOnInteract>("DoShakeRotationOnInteract");
    registry.RegisterComponent<SetParentOnInteract>("SetParentOnInteract");
    registry.RegisterComponent<DetachChildOnInteract>("DetachChildOnInteract");
    RegisterInjectableComponent<AddForceOnInteract>(registry, "AddForceOnInteract");
    registry.RegisterComponent<EnablePhysicsOnInteract>("EnablePhysicsOnInteract");
    registry.RegisterComponent<SetNotStaticOnInteract>("SetNotStaticOnInteract");
    registry.RegisterComponent<BreakObjectOnInteract>("BreakObjectOnInteract");
    registry.RegisterComponent<EnableColliderOnInteract>("EnableColliderOnInteract");
    registry.RegisterComponent<DisableColliderOnInteract>("DisableColliderOnInteract");
    RegisterInjectableComponent<EnableCollisionDetectionOnInteract>(registry,
                                                                    "EnableCollisionDetectionOnInteract");
    RegisterInjectableComponent<ReplaceMeshOnInteract>(registry, "ReplaceMeshOnInteract");
    registry.RegisterComponent<ReplaceMeshOnObjectOnInteract>("ReplaceMeshOnObjectOnInteract");
    registry.RegisterComponent<AddColorToMaterialOnInteract>("AddColorToMaterialOnInteract");
}

}  // namespace Zundrel::Game::Interaction
