/*
 * Stores each flag, then raises its value event before the save event, so a listener copying the
 * value has the new one when saving begins.
 */
#include "foundation/notifications/NotificationBehaviour.h"

namespace Zundrel::Game::Notifications {

void NotificationBehaviour::SetIsWatched(bool value) {
    isWatched = value;
    onIsWatched_.Invoke(value);
    onSave_.Invoke();
}

void NotificationBehaviour::SetCanShow(bool value) {
    canShow = value;
    if (value && !isWatched) {
        onNotification_.Invoke();
    }
    onCanShow_.Invoke(canShow);
    onSave_.Invoke();
}

void NotificationBehaviour::DoNotification() {
    if (canShow && !isWatched) {
        onNotification_.Invoke();
    }
}

}  // namespace Zundrel::Game::Notifications
