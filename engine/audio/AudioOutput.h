#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace Zundrel::Engine {

class AudioClip;

// One sound as the output sees it: what to play and how loud, already mixed down to a gain.
struct VoiceView {
    uint64_t voiceId = 0;
    const AudioClip* clip = nullptr;
    double time = 0.0;  // seconds into the clip
    float gain = 1.0f;  // source volume x mute x mixer groups x distance x listener
    float pitch = 1.0f;
    float spatialBlend = 0.0f;       // 0: 2D, 1: fully 3D
    Vector3 position{0.0f};          // world position, for panning
    float lowPassCutoff = 22000.0f;  // Hz; 22000 and above means no filtering
    bool loop = false;
    bool paused = false;
};

// Where sound goes: the interactive runner's device output, or nothing headless. The audio system
// calls it on the main thread; an implementation feeding a device thread copies what it needs.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void VoiceStarted(const VoiceView& voice) = 0;
    virtual void VoiceStopped(uint64_t voiceId) = 0;
    // Once per frame with every voice that is playing or paused.
    virtual void Update(std::span<const VoiceView> voices, const Vector3& listenerPosition,
                        const Quaternion& listenerRotation) = 0;
};

// Plays nothing: the headless default.
class NullAudioOutput final : public IAudioOutput {
public:
    void VoiceStarted(const VoiceView&) override {}
    void VoiceStopped(uint64_t) override {}
    void Update(std::span<const VoiceView>, const Vector3&, const Quaternion&) override {}
};

}  // namespace Zundrel::Engine
