/*
 * Moves one item at a time into and out of the hand, keeping animator, sound, layers, consume hook
 * and weapon recharger in step with it. An animated grab or drop awaits the animator, whose events
 * call back midway to take or release the item; the quick versions do the same steps directly.
 * Drops, consumption and the end of the game all empty the hand through ClearHand. The grabbing
 * and dropping flags keep a new grab from starting while an animation runs.
 */
#include "game/player/items/ItemsGrabber.h"

#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/LayerUtils.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/items/GrabbableObjects.h"

namespace Zundrel::Game::Player {

namespace {

std::string NameOf(Interaction::IGrabbable* item) {
    return item != nullptr ? item->ItemIdentifier() : std::string();
}

}  // namespace

void ItemsGrabber::Start() {
    if (ItemsGrabberAbstractAnimator* animator = itemsGrabberAnimator.Get()) {
        // The raw pointer is used only after animatorOwner_ has been tested, since that reference
        // tells whether the animator still exists. Both must be set together.
        animator_ = animator;
        animatorOwner_ = animator;
    } else {
        Engine::Log::Error("ItemsGrabber on '" + gameObject().name +
                           "': field 'itemsGrabberAnimator' is not set; items cannot be grabbed");
    }
    if (gameRestarter != nullptr) {
        // Remembered separately so that OnDestroy unsubscribes from the restarter that was
        // actually subscribed to.
        subscribedRestarter_.Reset(gameRestarter);
        endGameHandle_ = gameRestarter->OnEndGame().Add([this] { OnEndGame(); });
    }
}

void ItemsGrabber::OnDestroy() {
    if (IGameRestarter* live = subscribedRestarter_.Get()) {
        live->OnEndGame().Remove(endGameHandle_);
    }
    subscribedRestarter_.Reset(nullptr);
    // The consume handler captures this object, so it must not outlive it.
    ForgetItemHooks();
    // A grab or drop cut short by the destruction leaves its animator handler behind.
    if (animatorOwner_) {
        animator_->OnItemToHand().Remove(handOverHandle_);
        animator_->OnDropItem().Remove(releaseHandle_);
    }
}

Engine::Task<> ItemsGrabber::GrabItem(Interaction::IGrabbable* itemGrabbable,
                                      Engine::CancellationToken cancellationToken) {
    // Refused calls end quietly. Unlike FastGrabItem, this one also needs a live animator, because
    // only the animator's event puts the item into the hand.
    if (!canGrab_ || grabbing_ || dropping_ || itemGrabbable == nullptr || !animatorOwner_) {
        co_return;
    }
    if (carryingItem_) {
        // This is the quick drop, which waits for no animation, so the hand is empty before the
        // new grab begins.
        co_await DropItem();
    }
    // Local copy to test after the await, as the animator can be destroyed while its animation
    // runs.
    Engine::Ref<Engine::Component> animatorOwner = animatorOwner_;
    IItemsGrabberAnimator* animator = animator_;
    grabbingItem_.Reset(itemGrabbable);
    // Added before the animation starts, so the hand-over cannot be missed.
    handOverHandle_ = animator->OnItemToHand().Add([this] { ItemGrabbedInAnimation(); });
    grabbing_ = true;
    std::exception_ptr failure;
    try {
        co_await animator->DoGrabAnimation(itemGrabbable, cancellationToken);
    } catch (...) {
        // Held back so that the flag, the item and the handler are reset on failure or
        // cancellation too, then thrown on to the caller. A failure before the hand-over leaves
        // the hand empty; after it, the item stays carried.
        failure = std::current_exception();
    }
    grabbing_ = false;
    grabbingItem_.Reset(nullptr);
    if (animatorOwner) {
        animator->OnItemToHand().Remove(handOverHandle_);
    }
    handOverHandle_ = {};
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ItemsGrabber::ItemGrabbedInAnimation() {
    Interaction::IGrabbable* item = grabbingItem_.Get();
    // The item may have vanished during the animation; then nothing is taken and no event is
    // raised.
    if (item == nullptr) {
        return;
    }
    TakeIntoHand(item);
    RaiseGrabbed(item);
}

void ItemsGrabber::FastGrabItem(Interaction::IGrabbable* itemGrabbable,
                                Engine::CancellationToken cancellationToken) {
    if (!canGrab_ || grabbing_ || dropping_ || itemGrabbable == nullptr) {
        return;
    }
    if (carryingItem_) {
        DropItem().Forget();
    }
    // The hand is filled before the grabbed event is raised, so listeners already find the new
    // item in CurrentItem.
    TakeIntoHand(itemGrabbable);
    if (animatorOwner_) {
        animator_->DoGrabInstantly(itemGrabbable, std::move(cancellationToken));
    }
    RaiseGrabbed(itemGrabbable);
}

void ItemsGrabber::TakeIntoHand(Interaction::IGrabbable* item) {
    // Must come first: the handles and references below are overwritten, and the previous item's
    // consume handler could no longer be removed.
    ForgetItemHooks();
    carryingItem_ = true;
    currentItem_.Reset(item);
    // A grabbable that is not a component has no object to search. It still counts as carried, but
    // gets no consume or weapon hook.
    if (Engine::SceneObject* object = GrabbableObject(item)) {
        if (auto* consumable = object->GetComponent<Interaction::IConsumable>()) {
            consumable_.Reset(consumable);
            consumeHandle_ = consumable->OnConsume().Add([this] { OnConsumeItem(); });
        }
        if (auto* weapon = object->GetComponent<Interaction::Weapons::IRechargable>()) {
            heldWeapon_.Reset(weapon);
            if (WeaponsRecharger* recharger = weaponRecharger.Get()) {
                recharger->SetCurrentWeapon(weapon);
            }
        }
    }
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(kGrabSound);
    }
    // The layer goes to the object that is carried, which can differ from the one searched for
    // hooks above.
    if (Engine::SceneObject* carried = CarriedObject(item)) {
        Utils::LayerUtils::ChangeLayers(*carried, kHeldLayer);
    }
}

Engine::Task<> ItemsGrabber::DropItem(Engine::CancellationToken cancellationToken) {
    if (dropping_ || grabbing_ || !carryingItem_ || !animatorOwner_) {
        co_return;
    }
    Engine::Ref<Engine::Component> animatorOwner = animatorOwner_;
    IItemsGrabberAnimator* animator = animator_;
    releaseHandle_ = animator->OnDropItem().Add([this] { ReleaseItem(); });
    // Raised while the item is still current, so the trace can name it and listeners can read it.
    RaiseDropped();
    dropping_ = true;
    std::exception_ptr failure;
    try {
        co_await animator->DoDropAnimation(cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    dropping_ = false;
    // The hand is emptied whether the animation finished or threw. It comes after the await
    // because ReleaseItem, called during the animation, needs the current item.
    ClearHand();
    if (animatorOwner) {
        animator->OnDropItem().Remove(releaseHandle_);
    }
    releaseHandle_ = {};
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Works without an animator too, which then just gets no idle call. The order matters: emptying
// the hand before ReleaseItem would leave it no item to throw.
Engine::Task<> ItemsGrabber::DropItem() {
    if (dropping_ || !carryingItem_) {
        co_return;
    }
    RaiseDropped();
    if (animatorOwner_) {
        animator_->DoIdle();
    }
    ReleaseItem();
    ClearHand();
}

void ItemsGrabber::ReleaseItem() {
    Interaction::IGrabbable* item = currentItem_.Get();
    if (item == nullptr) {
        return;
    }
    if (Engine::SceneObject* carried = CarriedObject(item)) {
        // Changed before the throw, so the item is already on its dropped layer when Drop runs.
        Utils::LayerUtils::ChangeLayers(*carried, kDroppedLayer);
    }
    ThrowItem(item);
}

void ItemsGrabber::ThrowItem(Interaction::IGrabbable* item) {
    Engine::SceneObject* origin = dropItemOriginTransform.Get();
    if (origin == nullptr) {
        Engine::Log::Error("ItemsGrabber on '" + gameObject().name +
                           "': field 'dropItemOriginTransform' is not set; dropping from the grabber itself");
        origin = &gameObject();
    }
    item->Drop(origin->transform(), origin->transform().forward());
}

void ItemsGrabber::ClearHand() {
    carryingItem_ = false;
    ForgetItemHooks();
    currentItem_.Reset(nullptr);
}

// Can be called repeatedly: the references are reset at the end, so a second call finds nothing to
// undo.
void ItemsGrabber::ForgetItemHooks() {
    if (Interaction::IConsumable* consumable = consumable_.Get()) {
        consumable->OnConsume().Remove(consumeHandle_);
    }
    consumable_.Reset(nullptr);
    // The weapon is the recharger's only while it is in the hand.
    if (Interaction::Weapons::IRechargable* weapon = heldWeapon_.Get()) {
        // Cleared only if the recharger still points to this weapon; one set by somebody else in
        // the meantime stays.
        if (WeaponsRecharger* recharger = weaponRecharger.Get();
            recharger != nullptr && recharger->CurrentWeapon() == weapon) {
            recharger->SetCurrentWeapon(nullptr);
        }
    }
    heldWeapon_.Reset(nullptr);
}

void ItemsGrabber::OnConsumeItem() {
    if (animatorOwner_) {
        animator_->DoIdle();
    }
    if (carryingItem_) {
        if (Interaction::IGrabbable* item = currentItem_.Get()) {
            // Thrown first and deactivated afterwards, so Drop runs before the object is switched
            // off.
            ThrowItem(item);
            if (Engine::SceneObject* carried = CarriedObject(item)) {
                carried->SetActive(false);
            }
        }
        ClearHand();
    }
    RaiseDropped();
}

// Unlike a drop, this neither throws the item nor raises the dropped event; it only rests the arm
// and forgets the item with its hooks.
void ItemsGrabber::OnEndGame() {
    if (!carryingItem_) {
        return;
    }
    if (animatorOwner_) {
        animator_->DoIdle();
    }
    ClearHand();
}

void ItemsGrabber::RaiseGrabbed(Interaction::IGrabbable* item) {
    Engine::Trace::Record("items", "Grabbed", {{"item", NameOf(item)}});
    onItemGrabbed_.Invoke(item);
}

void ItemsGrabber::RaiseDropped() {
    // The name comes from the current item, so it is empty once the hand has been cleared.
    Engine::Trace::Record("items", "Dropped", {{"item", NameOf(currentItem_.Get())}});
    onItemDropped_.Invoke();
}

}  // namespace Zundrel::Game::Player
