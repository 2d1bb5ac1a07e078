/*
 * Ties a component to one named checkable event and unties it again. Listen looks the event up and
 * hands the subscription lambdas that forward to OnAchieved and, where ListensToFail answers true,
 * to OnFailed. Those lambdas hold a bare this, so the handlers must come off no later than the
 * component's end.
 */
#include "game/world/reactions/CheckableEventListener.h"

#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Game::Environment {

void CheckableEventSubscription::Add(std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> checkableEvent,
                                     std::function<void()> onAchieve, std::function<void()> onFail) {
    Remove();
    if (checkableEvent == nullptr) {
        return;
    }
    event_ = std::move(checkableEvent);
    if (onAchieve) {
        achieveHandle_ = event_->OnAchieve().Add(std::move(onAchieve));
    }
    if (onFail) {
        failHandle_ = event_->OnFail().Add(std::move(onFail));
    }
}

// A second call returns at once, so OnDestroy and the destructor can both make it. The event is
// released last because its handler lists are reached through it.
void CheckableEventSubscription::Remove() {
    if (event_ == nullptr) {
        return;
    }
    event_->OnAchieve().Remove(achieveHandle_);
    event_->OnFail().Remove(failHandle_);
    achieveHandle_ = {};
    failHandle_ = {};
    event_.reset();
}

void CheckableEventReactionBase::Listen() {
    CheckableEvents::ICheckableEventsProvider* provider = EventsProvider();
    if (provider == nullptr) {
        return;
    }
    std::function<void()> onFail;
    if (ListensToFail()) {
        onFail = [this] { OnFailed(); };
    }
    subscription_.Add(
        provider->GetCheckableEvent(eventToCheckName), [this] { OnAchieved(); }, std::move(onFail));
}

void CheckableEventReactionBase::LogReaction(bool achieved) const {
    Engine::Log::Info("Event checkable " + eventToCheckName + (achieved ? " achieved!" : " failed!"));
}

}  // namespace Zundrel::Game::Environment
