#include "engine/events/Event.h"

#include <string>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Detail {

uint64_t NextEventHandleId() noexcept {
    static uint64_t next = 0;
    return ++next;
}

void LogEventHandlerFailure(const char* what) {
    Log::Error(std::string("Event handler failed: ") + (what != nullptr ? what : "unknown exception"));
}

}  // namespace Zundrel::Engine::Detail
