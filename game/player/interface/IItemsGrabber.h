#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Game::Player {

// The item in the player's hand.
class IItemsGrabber {
public:
    virtual ~IItemsGrabber() = default;

    // Raised when an item has reached the hand.
    virtual Engine::Event<Interaction::IGrabbable*>& OnItemGrabbed() = 0;
    // Raised after an item left the hand (dropped or consumed).
    virtual Engine::Event<>& OnItemDropped() = 0;
    virtual bool CarryingItem() const = 0;
    // The item in the hand, or null.
    virtual Interaction::IGrabbable* CurrentItem() const = 0;
    virtual void SetCurrentItem(Interaction::IGrabbable* item) = 0;
    virtual bool CanGrab() const = 0;
    virtual void SetCanGrab(bool value) = 0;
    // The animated grab; a held item is dropped at once first. Ignored while a grab or an animated drop runs.
    virtual Engine::Task<> GrabItem(Interaction::IGrabbable* itemGrabbable,
                                    Engine::CancellationToken cancellationToken) = 0;
    // The grab without animation; done when it returns.
    virtual void FastGrabItem(Interaction::IGrabbable* itemGrabbable,
                              Engine::CancellationToken cancellationToken) = 0;
    // The animated drop: OnItemDropped as the arm starts, the item leaves the hand when the arm lets go.
    virtual Engine::Task<> DropItem(Engine::CancellationToken cancellationToken) = 0;
    // The quick drop: at once, also during an animated grab; the task is complete on return.
    virtual Engine::Task<> DropItem() = 0;
    // The item in the hand was used up: the hand is emptied and the item switched off.
    virtual void OnConsumeItem() = 0;
};

}  // namespace Zundrel::Game::Player
