#include "foundation/notifications/NotificationIngameProvider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Notifications {

namespace {

// The object's components and those of the objects below it that are active themselves. While a scene is
// being awoken the children do not count as active in the hierarchy yet, so the engine's own lookup would
// miss them here.
void CollectActive(const Engine::SceneObject& object, std::vector<INotificationBehaviour*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    object.GetComponents(out);
    for (const Engine::Transform* child : object.transform().children()) {
        CollectActive(child->Owner(), out);
    }
}

}  // namespace

void NotificationIngameProvider::Awake() {
    notifications_.clear();
    std::vector<INotificationBehaviour*> found;
    CollectActive(gameObject(), found);
    for (INotificationBehaviour* notification : found) {
        auto* component = dynamic_cast<Engine::Component*>(notification);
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
        if (entry.component.Get() != nullptr) {
            entry.notification->Initialize();
        }
    }
}

INotificationBehaviour* NotificationIngameProvider::Find(std::string_view nameEvent) const {
    for (const Entry& entry : notifications_) {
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
        notification->SetCanShow(state);
    }
}

}  // namespace Zundrel::Game::Notifications
