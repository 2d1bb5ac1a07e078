#pragma once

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
};

}  // namespace Zundrel::Game::Player
