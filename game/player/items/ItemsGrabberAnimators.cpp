/*
 * Runs taking an item into the hand and letting it go, in one form with animated arms and in one
 * without. The animated grab stores the item, starts the take state, waits, raises the to-hand
 * event along with the hand-over, waits out the state and shows the item. The drop brings the arms
 * to idle before its event is raised. Because the waits are coroutines, the item is held through a
 * reference that is read again after each one.
 */
#include "game/player/items/ItemsGrabberAnimators.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/items/GrabbableObjects.h"

namespace Zundrel::Game::Player {

void ItemsGrabberAnimator::Start() {
    Engine::Animator* arms = animator.Get();
    if (arms == nullptr) {
        Engine::Log::Error("ItemsGrabberAnimator on '" + gameObject().name +
                           "': field 'animator' is not set");
        return;
    }
    animatorOverrideController_ =
        std::make_shared<Engine::AnimatorOverrideController>(arms->runtimeAnimatorController);
    arms->runtimeAnimatorController = animatorOverrideController_;
}

// Replaces whatever controller the arms run, the one from Start included, until the next item with
// its own animation replaces it again.
void ItemsGrabberAnimator::OverrideAnimator(Engine::AssetRef<Engine::RuntimeAnimatorController> controller) {
    if (Engine::Animator* arms = animator.Get()) {
        arms->runtimeAnimatorController = std::move(controller);
    }
}

void ItemsGrabberAnimator::SetObjectsActive(bool value) {
    for (const auto& object : disableObjectsWhenNoItem) {
        if (Engine::SceneObject* o = object.Get()) {
            o->SetActive(value);
        }
    }
}

float ItemsGrabberAnimator::CurrentStateLength() const {
    const Engine::Animator* arms = animator.Get();
    return arms != nullptr ? arms->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}

Engine::Task<> ItemsGrabberAnimator::Wait(float seconds, Engine::CancellationToken cancellationToken) {
    // Without a time adapter each wait ends at once, so a grab or drop runs through without
    // pauses.
    if (timeAdapter == nullptr) {
        co_return;
    }
    co_await timeAdapter->Delay(Utils::TimeSpan(seconds), std::move(cancellationToken));
}

Engine::Task<> ItemsGrabberAnimator::DoGrabAnimation(Interaction::IGrabbable* itemGrabbable,
                                                     Engine::CancellationToken cancellationToken) {
    if (itemGrabbable == nullptr) {
        co_return;
    }
    // An item without an animation leaves the previous controller on the arms, and the grab goes
    // on.
    if (auto armAnimation = itemGrabbable->ItemAnimator()) {
        OverrideAnimator(std::move(armAnimation));
    } else {
        Engine::Log::Warning("Este objeto no tiene animacion de brazos asignada");
    }
    currentItem_.Reset(itemGrabbable);
    SetObjectsActive(true);
    if (Engine::Animator* arms = animator.Get()) {
        arms->Play(kTakeState, 0, 0.0f);
    }
    co_await Wait(grabWaitTime, cancellationToken);

    onItemToHand_.Invoke();
    // Read again after the wait: an item destroyed meanwhile gives null and is skipped silently,
    // while a missing hand is logged.
    Interaction::IGrabbable* item = currentItem_.Get();
    Engine::SceneObject* hand = playerHandTransform.Get();
    if (item != nullptr && hand != nullptr) {
        // The hand-over is not awaited and has a fresh token, so cancelling the grab does not
        // cancel it.
        item->ItemToHand(hand->transform(), true, Engine::CancellationToken()).Forget();
    } else if (hand == nullptr) {
        Engine::Log::Error("ItemsGrabberAnimator on '" + gameObject().name +
                           "': field 'playerHandTransform' is not set");
    }
    // The first wait is part of the state's time: a state of 1.0 s with grabWaitTime 0.4 leaves
    // 0.6 s.
    co_await Wait(CurrentStateLength() - grabWaitTime, cancellationToken);
    ShowItem();
}

Engine::Task<> ItemsGrabberAnimator::DoDropAnimation(Engine::CancellationToken cancellationToken) {
    if (Engine::Animator* arms = animator.Get()) {
        arms->Play(kDropState, 0, 0.0f);
    }
    co_await Wait(kDropDelaySeconds, cancellationToken);
    // The length is read only after the first delay, from the state the arms are in by then.
    co_await Wait(CurrentStateLength(), cancellationToken);
    // Listeners of the drop event find the arms already sent to idle and the objects switched off.
    DoIdle();
    onDropItem_.Invoke();
}

void ItemsGrabberAnimator::DoIdle() {
    if (Engine::Animator* arms = animator.Get()) {
        arms->CrossFade(kIdleState, 0.0f, 0);
    }
    SetObjectsActive(false);
}

void ItemsGrabberAnimator::ShowItem() {
    Interaction::IGrabbable* item = currentItem_.Get();
    if (Engine::SceneObject* object = CarriedObject(item)) {
        object->SetActive(true);
    }
}

void ItemsGrabberAnimator::DoGrabInstantly(Interaction::IGrabbable* itemGrabbable,
                                           Engine::CancellationToken cancellationToken) {
    // Set before ShowItem, which reads it to find the object to activate.
    currentItem_.Reset(itemGrabbable);
    Engine::SceneObject* hand = playerHandTransform.Get();
    if (itemGrabbable != nullptr && hand != nullptr) {
        itemGrabbable->ItemToHandFast(hand->transform(), false, std::move(cancellationToken));
    }
    onItemToHand_.Invoke();
    ShowItem();
}

void ItemsGrabberEasyAnimator::DoGrabInstantly(Interaction::IGrabbable* itemGrabbable,
                                               Engine::CancellationToken cancellationToken) {
    Engine::SceneObject* hand = playerHandTransform.Get();
    if (itemGrabbable != nullptr && hand != nullptr) {
        itemGrabbable->ItemToHandFast(hand->transform(), false, std::move(cancellationToken));
    }
    onItemToHand_.Invoke();
}

Engine::Task<> ItemsGrabberEasyAnimator::DoGrabAnimation(Interaction::IGrabbable* itemGrabbable,
                                                         Engine::CancellationToken) {
    Engine::InterfaceRef<Interaction::IGrabbable> item(itemGrabbable);
    Engine::SceneObject* hand = playerHandTransform.Get();
    if (item && hand != nullptr) {
        co_await item->ItemToHand(hand->transform(), false, Engine::CancellationToken());
    }
    // Raised once the awaited move has ended, and also when there was no item or hand to move.
    onItemToHand_.Invoke();
}

Engine::Task<> ItemsGrabberEasyAnimator::DoDropAnimation(Engine::CancellationToken) {
    onDropItem_.Invoke();
    co_return;
}

}  // namespace Zundrel::Game::Player
