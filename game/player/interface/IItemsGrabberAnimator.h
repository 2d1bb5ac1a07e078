#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Game::Player {

// The arm motion of grabbing and dropping. The grabber hands items over when OnItemToHand is raised and
// releases them when OnDropItem is raised.
class IItemsGrabberAnimator {
public:
    virtual ~IItemsGrabberAnimator() = default;

    // The item reaches the hand.
    virtual Engine::Event<>& OnItemToHand() = 0;
    // The item leaves the hand.
    virtual Engine::Event<>& OnDropItem() = 0;
    virtual void DoGrabInstantly(Interaction::IGrabbable* itemGrabbable,
                                 Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> DoGrabAnimation(Interaction::IGrabbable* itemGrabbable,
                                           Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> DoDropAnimation(Engine::CancellationToken cancellationToken) = 0;
    // The arms go back to rest at once.
    virtual void DoIdle() = 0;
    // The animated item becomes visible in the hand.
    virtual void ShowItem() = 0;
};

}  // namespace Zundrel::Game::Player
