/*
 * Carries out small effects when an item is grabbed, dropped or used up, such as achieving or
 * failing events, setting animator bools, switching objects and playing sounds. Scene references
 * may be left unset and are then skipped, while injected pointers are used unchecked, so injection
 * must come before the first trigger. The reaction to a child item's grab differs from the rest:
 * it subscribes to that item's own event and keeps the handle until it unsubscribes.
 */
#include "game/interaction/reactions/grabdrop/GrabDropReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/interaction/interface/IInteractable.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IThroughtImagePlayerVisionView.h"

namespace Zundrel::Game::Interaction {

void CheckableEventOnGrabDrop::DoOnGrab() {
    checkableEventsProvider->GetCheckableEvent(eventToAchieveIfObjectOnHand)->Achieve();
}

void CheckableEventOnGrabDrop::DoOnDrop() {
    checkableEventsProvider->GetCheckableEvent(eventToAchieveIfObjectOnHand)->Fail();
}

void CheckableEventOnGrabDrop::DoOnConsume() {
    checkableEventsProvider->GetCheckableEvent(eventToAchieveIfObjectOnHand)->Fail();
}

void AnimatorParameterOnGrabDrop::Apply(const ParameterAnimation& data) {
    if (animator) {
        animator->SetBool(data.parameterName, data.parameterValue);
    }
}

void ActiveObjectOnGrabDrop::SetActive(bool value) {
    if (objectToActive) {
        objectToActive->SetActive(value);
    }
}

namespace {
// Searched afresh on each grab and drop instead of being cached; null means no such view is
// present, and the callers then do nothing.
Views::IThroughtImagePlayerVisionView* VisionView(const Input::IGameInputControllerManager& manager) {
    return UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IThroughtImagePlayerVisionView>(
        manager.GameInputViews());
}
}  // namespace

void ShowThroughtImagePlayerVisionViewOnGrabDrop::DoOnGrab() {
    if (auto* view = VisionView(*gameInputControllerManager)) {
        view->Show(imageToSeeThroughtSprite, ctProvider->GetToken()).Forget();
    }
}

void ShowThroughtImagePlayerVisionViewOnGrabDrop::DoOnDrop() {
    if (auto* view = VisionView(*gameInputControllerManager)) {
        view->Hide(ctProvider->GetToken()).Forget();
    }
}

void DoPlayerIsHidenFromEnemiesOnGrabDrop::SetMask(int level) {
    if (IA::ITarget* target = player->TargetBehaviour()) {
        target->SetMaskedToEnemiesWithLevel(level);
    }
}

// Drops the earlier subscription first, so enabling twice doesn't achieve the event twice per
// grab, and searches again because the children may have changed.
void AchieveCheckableEventOnGrabChildGrabbable::OnEnable() {
    Unsubscribe();
    IGrabbable* grabbable = GetComponentInChildren<IGrabbable>();
    if (grabbable == nullptr) {
        // This runs each time the component is enabled without an item below it, whatever
        // achieveOnce says. With achieveIfNotObject false, the other object isn't shown either.
        if (achieveIfNotObject) {
            if (activeOtherObjectIfNotObject) {
                activeOtherObjectIfNotObject->SetActive(true);
            }
            checkableEventsProvider->GetCheckableEvent(eventToAchieve)->Achieve();
        }
        return;
    }
    grabbable_.Reset(grabbable);
    grabHandle_ = grabbable->OnGrab().Add([this] { OnGrab(); });
}

// With achieveOnce the handler removes itself before achieving, so later grabs have no effect
// until OnEnable subscribes again.
void AchieveCheckableEventOnGrabChildGrabbable::OnGrab() {
    if (achieveOnce) {
        Unsubscribe();
    }
    checkableEventsProvider->GetCheckableEvent(eventToAchieve)->Achieve();
}

// The item may be gone by now, so it is resolved again before the handle is removed. Both members
// are cleared in either case, which makes a second call do nothing.
void AchieveCheckableEventOnGrabChildGrabbable::Unsubscribe() {
    if (IGrabbable* grabbable = grabbable_.Get(); grabbable != nullptr && grabHandle_) {
        grabbable->OnGrab().Remove(grabHandle_);
    }
    grabbable_.Reset();
    grabHandle_ = {};
}

void StopSoundsOfTransformOnGrab::DoOnGrab() {
    audioProvider->StopAll3DSoundOfTransform(transform());
}

void FailCheckableEventOnGrab::DoOnGrab() {
    checkableEventsProvider->GetCheckableEvent(failEventName)->Fail();
}

void PlaySoundOnDrop::DoOnDrop() {
    audioProvider->Play3DSoundAtTransform(audioName, transform());
    noiseManager->AddNoise(transform().position(), noiseIntensity);
}

void SwitchBetweenObjectsOnDrop::DoOnDrop() {
    if (!objectActiveOnBegin || !objectUnactiveOnBegin) {
        return;
    }
    // After a swap the first object is inactive, so a later drop fails this test. The test looks
    // at the whole hierarchy: a first object under an inactive parent isn't swapped either.
    if (objectActiveOnBegin->activeInHierarchy() && !objectUnactiveOnBegin->activeInHierarchy()) {
        objectActiveOnBegin->SetActive(false);
        objectUnactiveOnBegin->SetActive(true);
    }
}

void AchieveCheckableEventOnDrop::DoOnDrop() {
    checkableEventsProvider->GetCheckableEvent(eventToFailOnDropName)->Achieve();
}

void FailCheckableEventOnDrop::DoOnDrop() {
    checkableEventsProvider->GetCheckableEvent(eventToFailOnDropName)->Fail();
}

void SetColliderTriggerOnDrop::DoOnDrop() {
    if (colliderToTrigger) {
        colliderToTrigger->isTrigger = setToTrigger;
    }
}

void AnimatorParameterOnDrop::DoOnDrop() {
    if (animator) {
        animator->SetBool(parameterName, parameterValue);
    }
}

void EnableInteractableOnDrop::DoOnDrop() {
    if (!interactable) {
        return;
    }
    if (auto* target = interactable->GetComponent<IInteractable>()) {
        target->SetEnabled(true);
    }
}

void DestroyOnDrop::DoOnDrop() {
    world().Destroy(gameObject());
}

}  // namespace Zundrel::Game::Interaction
