#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace Zundrel::Engine {

class AudioSource;

enum class SoundEventKind { Started = 0, Stopped = 1, Paused = 2, Resumed = 3 };

// Why a sound stopped.
enum class SoundStopReason {
    None = 0,      // not a stop
    Ended = 1,     // the clip played to its end
    Stopped = 2,   // Stop was called (directly or through the audio manager)
    Disabled = 3,  // its source was disabled, deactivated or destroyed
};

std::string_view ToString(SoundEventKind kind);
std::string_view ToString(SoundStopReason reason);

// One sound starting, stopping, pausing or resuming, as the runner's trace records it.
// The views point into live objects and are valid only during the call.
struct SoundEvent {
    SoundEventKind kind = SoundEventKind::Started;
    SoundStopReason reason = SoundStopReason::None;
    uint64_t voiceId = 0;  // unique per started sound
    const AudioSource* source = nullptr;
    std::string_view objectName;  // the source's object
    std::string_view clipName;
    std::string_view soundGroup;  // the audio manager's group; empty for a plain source
    bool oneShot = false;
    Vector3 position{0.0f};
    float spatialBlend = 0.0f;
    float volume = 0.0f;  // effective gain when the event happened
    float pitch = 1.0f;
};

}  // namespace Zundrel::Engine
