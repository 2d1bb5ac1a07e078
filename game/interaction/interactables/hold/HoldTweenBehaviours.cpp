/*
 * Drives an object towards a final pose while a hold lasts and sends it back when the hold is
 * stopped. The base class owns the subscription and the kill on a stop; the subclasses record the
 * starting pose, start a tween as long as the holding time and start the way back. CompleteOnEnd
 * links the forward tween to OnInteractionCompleted, which decides whether the component goes on
 * listening.
 */
#include "game/interaction/interactables/hold/HoldTweenBehaviours.h"

#include "engine/core/SceneObject.h"

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {

namespace Engine = Zundrel::Engine;

namespace {
// Length of the way back, whatever the holding time and however far the object had got.
constexpr float kReturnSeconds = 0.2f;
}  // namespace

void BaseTweenOnInteractHoldingTime::OnEnable() {
    Subscribe();
}

void BaseTweenOnInteractHoldingTime::OnDisable() {
    Unsubscribe();
}

void BaseTweenOnInteractHoldingTime::Subscribe() {
    // Dropping the old subscription first keeps a repeated call from adding the handlers twice.
    Unsubscribe();
    auto* hold = interactableHoldTime.Get();
    if (hold == nullptr) {
        return;
    }
    // These pointers name virtual methods, so the subclass overrides are what runs.
    hold->OnInteractionBegin().Add(this, &BaseTweenOnInteractHoldingTime::DoOnInteractionBegin);
    hold->OnCancelHoldInteraction().Add(this, &BaseTweenOnInteractHoldingTime::DoOnCancelHoldInteraction);
    subscribed_ = hold;
}

void BaseTweenOnInteractHoldingTime::Unsubscribe() {
    if (auto* hold = subscribed_.Get()) {
        hold->OnInteractionBegin().Remove(this, &BaseTweenOnInteractHoldingTime::DoOnInteractionBegin);
        hold->OnCancelHoldInteraction().Remove(this,
                                               &BaseTweenOnInteractHoldingTime::DoOnCancelHoldInteraction);
    }
    subscribed_ = nullptr;
}

float BaseTweenOnInteractHoldingTime::HoldingTime() const {
    const auto* hold = interactableHoldTime.Get();
    return hold != nullptr ? hold->HoldingTime() : 0.0f;
}

void BaseTweenOnInteractHoldingTime::DoOnCancelHoldInteraction() {
    Engine::TweenManager* tweens = Tweens();
    if (Engine::SceneObject* object = objectTransform.Get(); object != nullptr && tweens != nullptr) {
        // Passing false kills without completing, so a stopped hold does not count as finished and
        // the handlers stay on.
        tweens->KillAll(object->transform(), false);
    }
}

void BaseTweenOnInteractHoldingTime::OnInteractionCompleted() {
    // Without the return flag the object keeps its final pose and ignores later holds until the
    // component is enabled again.
    if (!returnToOriginalPositionWhenFinished) {
        Unsubscribe();
    }
}

void BaseTweenOnInteractHoldingTime::CompleteOnEnd(Engine::Tween tween) {
    // A reference and not a bare this, since the tween can outlive the component.
    const Engine::Ref<BaseTweenOnInteractHoldingTime> self = this;
    tween.OnComplete([self] {
        if (BaseTweenOnInteractHoldingTime* behaviour = self.Get()) {
            behaviour->OnInteractionCompleted();
        }
    });
}

void MoveObjectOnInteractHoldingTime::OnEnable() {
    // Taken before the base subscribes, so a stop has a place to return to. With the vector unset,
    // an object at (2, 0, 1) is recorded once and later enablings keep that value; one at the
    // origin is read again each time.
    if (Engine::SceneObject* object = objectTransform.Get();
        object != nullptr && originalPosition == Engine::Vector3(0.0f)) {
        originalPosition = object->transform().position();
    }
    BaseTweenOnInteractHoldingTime::OnEnable();
}

void MoveObjectOnInteractHoldingTime::DoOnInteractionBegin() {
    Engine::SceneObject* object = objectTransform.Get();
    Engine::SceneObject* target = finalTransform.Get();
    Engine::TweenManager* tweens = Tweens();
    if (object == nullptr || target == nullptr || tweens == nullptr) {
        return;
    }
    CompleteOnEnd(tweens->Move(object->transform(), target->transform().position(), HoldingTime()));
}

void MoveObjectOnInteractHoldingTime::DoOnCancelHoldInteraction() {
    // The kill must come first, as it takes every tween on the object and would end the way back
    // too.
    BaseTweenOnInteractHoldingTime::DoOnCancelHoldInteraction();
    Engine::SceneObject* object = objectTransform.Get();
    if (Engine::TweenManager* tweens = Tweens(); object != nullptr && tweens != nullptr) {
        // Not passed to CompleteOnEnd, so finishing the way back does not unsubscribe.
        tweens->Move(object->transform(), originalPosition, kReturnSeconds);
    }
}

void RotateObjectOnInteractHoldingTime::OnEnable() {
    if (Engine::SceneObject* object = objectTransform.Get();
        object != nullptr && originalPosition == Engine::Vector3(0.0f)) {
        // The angles are read in the same space, local or world, that the tweens below write.
        originalPosition =
            doLocalRotation ? object->transform().localEulerAngles() : object->transform().eulerAngles();
    }
    BaseTweenOnInteractHoldingTime::OnEnable();
}

void RotateObjectOnInteractHoldingTime::DoOnInteractionBegin() {
    Engine::SceneObject* object = objectTransform.Get();
    Engine::TweenManager* tweens = Tweens();
    if (object == nullptr || tweens == nullptr) {
        return;
    }
    Engine::Transform& t = object->transform();
    CompleteOnEnd(doLocalRotation ? tweens->LocalRotate(t, finalRotation, HoldingTime(), rotateMode)
                                  : tweens->Rotate(t, finalRotation, HoldingTime(), rotateMode));
}

void RotateObjectOnInteractHoldingTime::DoOnCancelHoldInteraction() {
    BaseTweenOnInteractHoldingTime::DoOnCancelHoldInteraction();
    Engine::SceneObject* object = objectTransform.Get();
    Engine::TweenManager* tweens = Tweens();
    if (object == nullptr || tweens == nullptr) {
        return;
    }
    Engine::Transform& t = object->transform();
    if (doLocalRotation) {
        // The way back uses FastBeyond360 whatever rotateMode the forward turn had.
        tweens->LocalRotate(t, originalPosition, kReturnSeconds, Engine::RotateMode::FastBeyond360);
    } else {
        tweens->Rotate(t, originalPosition, kReturnSeconds, Engine::RotateMode::FastBeyond360);
    }
}

}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
