/*
 * Turns sound event kinds and stop reasons into fixed lower-case words; the views refer to string
 * literals and so stay valid for good.
 */
#include "engine/audio/SoundEvents.h"

namespace Zundrel::Engine {

std::string_view ToString(SoundEventKind kind) {
    switch (kind) {
        case SoundEventKind::Started:
            return "started";
        case SoundEventKind::Stopped:
            return "stopped";
        case SoundEventKind::Paused:
            return "paused";
        case SoundEventKind::Resumed:
            return "resumed";
    }
    // Reached only by a value outside the named kinds.
    return "unknown";
}

std::string_view ToString(SoundStopReason reason) {
    switch (reason) {
        case SoundStopReason::None:
            // Empty because the event is not a stop.
            return "";
        case SoundStopReason::Ended:
            return "ended";
        case SoundStopReason::Stopped:
            return "stopped";
        case SoundStopReason::Disabled:
            return "disabled";
    }
    return "unknown";
}

}  // namespace Zundrel::Engine
