/*
 * Mirrors two flags between a notification and its persisted values. Awake subscribes to the
 * notification's value events, Initialized binds the stored values, and Refresh pushes them into
 * the notification; from then on each flag change is copied back into the bound data.
 */
#include "foundation/notifications/NotificationBehaviourSaverListener.h"

#include "engine/log/Log.h"
#include "foundation/notifications/NotificationBehaviour.h"

namespace Zundrel::Game::Notifications {

void NotificationBehaviourSaverListener::Awake() {
    NotificationBehaviour* notification = GetComponent<NotificationBehaviour>();
    provider_ = notification;
    // Assigned ahead of the base Awake so that it is already in place when that runs.
    saver = notification;
    DataSaverListener::Awake();
    if (notification == nullptr) {
        return;
    }
    canShowHandle_ = notification->OnCanShow().Add([this](bool value) {
        // Null until Initialized has bound it; a change made earlier is not copied.
        if (canShowData_ != nullptr) {
            canShowData_->SetValue(value);
        }
    });
    isWatchedHandle_ = notification->OnIsWatched().Add([this](bool value) {
        if (isWatchedData_ != nullptr) {
            isWatchedData_->SetValue(value);
        }
    });
}

void NotificationBehaviourSaverListener::OnDestroy() {
    if (NotificationBehaviour* notification = provider_.Get()) {
        notification->OnCanShow().Remove(canShowHandle_);
        notification->OnIsWatched().Remove(isWatchedHandle_);
    }
    DataSaverListener::OnDestroy();
}

void NotificationBehaviourSaverListener::Initialized() {
    canShowData_ = BindParameter(canShow, false, "canShow");
    isWatchedData_ = BindParameter(isWatched, false, "isWatched");
    Refresh();
}

void NotificationBehaviourSaverListener::Refresh() {
    NotificationBehaviour* notification = provider_.Get();
    if (notification == nullptr) {
        return;
    }
    // An unbound value counts as false. The setters raise their usual events, so loading writes
    // the same values back and signals a save twice.
    notification->SetIsWatched(isWatchedData_ != nullptr && isWatchedData_->Content());
    notification->SetCanShow(canShowData_ != nullptr && canShowData_->Content());
}

}  // namespace Zundrel::Game::Notifications
