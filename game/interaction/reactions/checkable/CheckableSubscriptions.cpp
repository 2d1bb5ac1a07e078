/*
 * Each subscription is stored as the event, the handle its Add returned and a flag for which of
 * the two lists was used. Clear reads these back to undo them, and the object can then be reused.
 */
#include "game/interaction/reactions/checkable/CheckableSubscriptions.h"

#include <utility>

namespace Zundrel::Game::Interaction {

void CheckableSubscriptions::OnAchieve(
    const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& checkableEvent,
    std::function<void()> handler) {
    if (checkableEvent == nullptr) {
        return;
    }
    entries_.push_back({checkableEvent, checkableEvent->OnAchieve().Add(std::move(handler)), true});
}

void CheckableSubscriptions::OnFail(
    const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent>& checkableEvent,
    std::function<void()> handler) {
    if (checkableEvent == nullptr) {
        return;
    }
    entries_.push_back({checkableEvent, checkableEvent->OnFail().Add(std::move(handler)), false});
}

void CheckableSubscriptions::Clear() {
    for (Entry& entry : entries_) {
        // The handle has to go back to the list that issued it.
        if (entry.onAchieve) {
            entry.checkableEvent->OnAchieve().Remove(entry.handle);
        } else {
            entry.checkableEvent->OnFail().Remove(entry.handle);
        }
    }
    entries_.clear();
}

}  // namespace Zundrel::Game::Interaction
