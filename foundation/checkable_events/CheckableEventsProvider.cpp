/*
 * Finds a flag by comparing names in turn and creates it if none matches, so callers using one
 * name share one flag until Reset.
 */
#include "foundation/checkable_events/CheckableEventsProvider.h"

namespace Zundrel::CheckableEvents {

std::shared_ptr<ICheckableSimpleEvent> CheckableEventsProvider::GetCheckableEvent(const std::string& name) {
    for (const auto& checkableEvent : checkableEvents_) {
        if (checkableEvent->Name() == name) {
            return checkableEvent;
        }
    }
    std::shared_ptr<CheckableEvent> created =
        checkableEvents_.emplace_back(std::make_shared<CheckableEvent>(name));
    // The flag is stored before listeners hear of it, so a listener that looks the name up gets
    // this flag instead of creating another.
    onAddCheckableEvent_.Invoke(name);
    return created;
}

}  // namespace Zundrel::CheckableEvents
