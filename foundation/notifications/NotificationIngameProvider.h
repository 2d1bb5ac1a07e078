#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/interface/INotificationBehaviour.h"
#include "foundation/interface/INotificationIngameProvider.h"

namespace Zundrel::Game::Notifications {

// Addresses the notifications on its object and the active objects below it by event name, and lets them
// load their saved flags when it starts.
class NotificationIngameProvider final : public Engine::Component, public INotificationIngameProvider {
public:
    // Collects the notifications; a second one with the same event name is logged and left out.
    void Awake() override;
    // Initialises each notification, in the order they were collected.
    void Start() override;

    void DoNotification(std::string_view nameEvent) override;
    Engine::EventHandle AddNotification(std::string_view nameEvent, std::function<void()> handler) override;
    bool RemoveNotification(std::string_view nameEvent, Engine::EventHandle handler) override;
    void SetNotificationAsWatched(std::string_view nameEvent) override;
    void SetNotificationCanShowState(std::string_view nameEvent, bool state) override;

private:
    struct Entry {
        std::string eventName;
        INotificationBehaviour* notification;
        Engine::Ref<Engine::Component> component;  // reads null once the notification is destroyed
    };
    // The live notification of that name, or null.
    INotificationBehaviour* Find(std::string_view nameEvent) const;

    std::vector<Entry> notifications_;  // in collection order; event names are unique
};

}  // namespace Zundrel::Game::Notifications
