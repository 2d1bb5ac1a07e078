/*
 * Mirrors flags into a list for inspection: the provider announces a new flag, an entry is made
 * for it, and the entry follows the flag through its own two subscriptions.
 */
#include "foundation/checkable_events/CheckableEventsDebugger.h"

#include <utility>

namespace Zundrel::CheckableEvents {

// The name is read before the pointer is moved from because name is declared before event_. The
// entry starts as not achieved, which matches a flag announced on creation.
CheckableEventDebug::CheckableEventDebug(std::shared_ptr<ICheckableSimpleEvent> checkableEvent)
    : name(checkableEvent->Name()), event_(std::move(checkableEvent)) {
    onAchieve_ = event_->OnAchieve().Add([this] { achieved = true; });
    onFail_ = event_->OnFail().Add([this] { achieved = false; });
}

CheckableEventDebug::~CheckableEventDebug() {
    // The flag may outlive the debugger; its handlers point here.
    event_->OnAchieve().Remove(onAchieve_);
    event_->OnFail().Remove(onFail_);
}

void CheckableEventsDebugger::Awake() {
    checkableEvents_.clear();
    if (checkableEventsProvider != nullptr) {
        onAdd_ = checkableEventsProvider->OnAddCheckableEvent().Add(
            this, &CheckableEventsDebugger::OnAddCheckableEvent);
    }
}

void CheckableEventsDebugger::OnDestroy() {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->OnAddCheckableEvent().Remove(onAdd_);
    }
    // Destroying the entries also removes their handlers from the flags.
    checkableEvents_.clear();
}

void CheckableEventsDebugger::OnAddCheckableEvent(const std::string& name) {
    checkableEvents_.push_back(
        std::make_unique<CheckableEventDebug>(checkableEventsProvider->GetCheckableEvent(name)));
}

}  // namespace Zundrel::CheckableEvents
