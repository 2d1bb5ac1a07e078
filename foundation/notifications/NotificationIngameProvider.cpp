/*
 * Collects the notifications below this object into a list keyed by event name and forwards calls
 * to the one that matches. Awake fills the list and Start initialises its entries. The later calls
 * go through Find, so an unknown name or a destroyed notification makes them do nothing, or return
 * an empty handle or false.
 */
#include "foundation/notifications/NotificationIngameProvider.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Notifications {

void NotificationIngameProvider::Awake() {
    notifications_.clear();
    std::vector<INotificationBehaviour*> found;
    gameObject().GetComponentsInChildren(found);
    for (INotificationBehaviour* notification : found) {
        // The interface pointer alone cannot show that its object is gone, so the owning component
        // is stored beside it as a reference that can.
        auto* component = Engine::ComponentOf(notification);
        // Searches the entries gathered so far, so the first notification found keeps the name.
        if (Find(notification->EventName()) != nullptr) {
            Engine::Log::Error(
                "NotificationIngameProvider on '" + gameObject().name + "': the notification '" +
                notification->EventName() + "'" +
                (component != nullptr ? " on '" + component->gameObject().name + "'" : std::string()) +
                " has the same event name as an earlier one; it is left out");
            continue;
        }
        notifications_.push_back(Entry{notification->EventName(), notification, component});
    }
}

void NotificationIngameProvider::Start() {
    for (const Entry& entry : notifications_) {
        // Checked right before each call, since initialising one notification raises events whose
        // handlers could destroy another.
        if (entry.component.Get() != nullptr) {
            entry.notification->Initialize();
        }
    }
}

INotificationBehaviour* NotificationIngameProvider::Find(std::string_view nameEvent) const {
    for (const Entry& entry : notifications_) {
        // Compares the copied name, so a destroyed notification is never touched by the search.
        // Names are unique, so the first match settles the result even when it is null.
        if (entry.eventName == nameEvent) {
            return entry.component.Get() != nullptr ? entry.notification : nullptr;
        }
    }
    return nullptr;
}

void NotificationIngameProvider::DoNotification(std::string_view nameEvent) {
    if (INotificationBehaviour* notification = Find(nameEvent)) {
        notification->DoNotification();
    }
}

Engine::EventHandle NotificationIngameProvider::AddNotification(std::string_view nameEvent,
                                                                std::function<void()> handler) {
    // An empty handler is turned away too, so it never reaches the event.
    if (INotificationBehaviour* notification = Find(nameEvent); notification != nullptr && handler) {
        return notification->OnNotification().Add(std::move(handler));
    }
    return {};
}

bool NotificationIngameProvider::RemoveNotification(std::string_view nameEvent, Engine::EventHandle handler) {
    if (INotificationBehaviour* notification = Find(nameEvent)) {
        return notification->OnNotification().Remove(handler);
    }
    return false;
}

void NotificationIngameProvider::SetNotificationAsWatched(std::string_view nameEvent) {
    if (INotificationBehaviour* notification = Find(nameEvent)) {
        notification->SetIsWatched(true);
    }
}

void NotificationIngameProvider::SetNotificationCanShowState(std::string_view nameEvent, bool state) {
    if (INotificationBehaviour* notification = Find(nameEvent)) {
        // For a NotificationBehaviour, passing true also raises its notification event when it has
        // not been watched yet.
        notification->SetCanShow(state);
    }
}

}  // namespace Zundrel::Game::Notifications
