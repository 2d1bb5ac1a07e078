#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IRechargable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/items/ItemsGrabberAnimators.h"
#include "game/player/items/WeaponsRecharger.h"

namespace Zundrel::Game::Player {

// The one item in the player's hand: takes items in (animated or at once), drops them (animated or at
// once) and lets them go when they are used up. A held item sits on the layer "CameraOverlayItems", a
// dropped one goes back to "Items". The arm motion is the hand animator's.
class ItemsGrabber final : public Engine::Component, public IItemsGrabber {
public:
    static constexpr const char* kGrabSound = "GrabItemDefault";
    static constexpr const char* kHeldLayer = "CameraOverlayItems";
    static constexpr const char* kDroppedLayer = "Items";

    // Where dropped items are released; its forward is the throw direction.
    Engine::Ref<Engine::SceneObject> dropItemOriginTransform;
    Engine::Ref<ItemsGrabberAbstractAnimator> itemsGrabberAnimator;
    Engine::Ref<WeaponsRecharger> weaponRecharger;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dropItemOriginTransform", &ItemsGrabber::dropItemOriginTransform);
        f.Field("itemsGrabberAnimator", &ItemsGrabber::itemsGrabberAnimator);
        f.Field("weaponRecharger", &ItemsGrabber::weaponRecharger);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ItemsGrabber::audioProvider);
        f.Inject(&ItemsGrabber::gameRestarter);
    }

    // Takes the hand animator and listens for the end of the game.
    void Start() override;
    void OnDestroy() override;

    Engine::Event<Interaction::IGrabbable*>& OnItemGrabbed() override { return onItemGrabbed_; }
    Engine::Event<>& OnItemDropped() override { return onItemDropped_; }
    bool CarryingItem() const override { return carryingItem_; }
    Interaction::IGrabbable* CurrentItem() const override { return currentItem_.Get(); }
    void SetCurrentItem(Interaction::IGrabbable* item) override { currentItem_.Reset(item); }
    bool CanGrab() const override { return canGrab_; }
    void SetCanGrab(bool value) override { canGrab_ = value; }
    Engine::Task<> GrabItem(Interaction::IGrabbable* itemGrabbable,
                            Engine::CancellationToken cancellationToken) override;
    void FastGrabItem(Interaction::IGrabbable* itemGrabbable,
                      Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DropItem(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DropItem() override;
    void OnConsumeItem() override;

    // An animated grab or drop runs.
    bool IsGrabbing() const { return grabbing_; }
    bool IsDropping() const { return dropping_; }

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;         // injected

private:
    // The animator's hand-over during an animated grab.
    void ItemGrabbedInAnimation();
    // The item is in the hand: marks, consume and weapon hooks, sound, layer.
    void TakeIntoHand(Interaction::IGrabbable* item);
    // The animator lets go, or the quick drop: back on the dropped layer and thrown from the drop origin.
    void ReleaseItem();
    void ThrowItem(Interaction::IGrabbable* item);
    // Empties the hand and drops the hooks on the item.
    void ClearHand();
    void ForgetItemHooks();
    void RaiseGrabbed(Interaction::IGrabbable* item);
    void RaiseDropped();
    void OnEndGame();

    Engine::Event<Interaction::IGrabbable*> onItemGrabbed_;
    Engine::Event<> onItemDropped_;
    IItemsGrabberAnimator* animator_ = nullptr;
    Engine::Ref<Engine::Component> animatorOwner_;
    Engine::InterfaceRef<Interaction::IGrabbable> currentItem_;
    Engine::InterfaceRef<Interaction::IGrabbable> grabbingItem_;  // the item of the animated grab that runs
    Engine::InterfaceRef<Interaction::IConsumable> consumable_;   // the held item's, while subscribed
    Engine::EventHandle consumeHandle_;
    Engine::InterfaceRef<Interaction::Weapons::IRechargable>
        heldWeapon_;                      // the held item's, given to the recharger
    Engine::EventHandle handOverHandle_;  // on the animator while an animated grab runs
    Engine::EventHandle releaseHandle_;   // on the animator while an animated drop runs
    Engine::EventHandle endGameHandle_;
    // A restarter destroyed first (at the end of a run) is not touched.
    Engine::InterfaceRef<IGameRestarter> subscribedRestarter_;
    bool canGrab_ = true;
    bool grabbing_ = false;
    bool dropping_ = false;
    bool carryingItem_ = false;
};

}  // namespace Zundrel::Game::Player
