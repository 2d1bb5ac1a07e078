#pragma once

#include <functional>
#include <string_view>

#include "engine/events/Event.h"

namespace Zundrel::Game::Notifications {

// The notifications below one scene object, by event name. Every operation ignores an unknown name.
class INotificationIngameProvider {
public:
    virtual ~INotificationIngameProvider() = default;

    virtual void DoNotification(std::string_view nameEvent) = 0;
    // Subscribes to the notification's OnNotification; an empty handle for an unknown name.
    virtual Engine::EventHandle AddNotification(std::string_view nameEvent,
                                                std::function<void()> handler) = 0;
    virtual bool RemoveNotification(std::string_view nameEvent, Engine::EventHandle handler) = 0;
    virtual void SetNotificationAsWatched(std::string_view nameEvent) = 0;
    virtual void SetNotificationCanShowState(std::string_view nameEvent, bool state) = 0;
};

}  // namespace Zundrel::Game::Notifications
