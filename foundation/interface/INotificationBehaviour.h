#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Game::Notifications {

// A notification badge that remembers whether it may be shown and whether the player has seen it.
class INotificationBehaviour {
public:
    virtual ~INotificationBehaviour() = default;

    // Raised when the badge should show.
    virtual Engine::Event<>& OnNotification() = 0;
    virtual const std::string& EventName() const = 0;
    // May be shown and not yet watched.
    virtual bool CanShowNotification() const = 0;
    virtual bool IsWatched() const = 0;
    // Stores the value, raises OnIsWatched, then saves.
    virtual void SetIsWatched(bool value) = 0;
    virtual bool CanShow() const = 0;
    // Stores the value; fires the notification when it is true and not watched; raises OnCanShow, then saves.
    virtual void SetCanShow(bool value) = 0;
    // Lets the saved flags load.
    virtual void Initialize() = 0;
    // Fires the notification when it may be shown and is not watched.
    virtual void DoNotification() = 0;
};

}  // namespace Zundrel::Game::Notifications
