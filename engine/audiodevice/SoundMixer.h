#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audiodevice/ClipCache.h"

namespace Zundrel::Engine {

// Mixes the audio system's voices into interleaved stereo floats at the cache's rate, on the caller's
// thread. Each voice keeps its own play position between frames so the sound runs on without gaps; the
// system's time is followed only when it jumps (a seek). Gains move to their new value over one mixed
// buffer, so volume changes, stops and pauses do not click.
class SoundMixer final : public IAudioOutput {
public:
    explicit SoundMixer(ClipCache& clips);

    void VoiceStarted(const VoiceView& voice) override;
    void VoiceStopped(uint64_t voiceId) override;
    void Update(std::span<const VoiceView> voices, const Vector3& listenerPosition,
                const Quaternion& listenerRotation) override;

    // Writes the next out.size() / 2 frames (left, right) over `out`.
    void Mix(std::span<float> out);

    // Voices still sounding or fading out.
    size_t voiceCount() const { return voices_.size(); }
    bool HasVoice(uint64_t voiceId) const;
    int sampleRate() const { return clips_.sampleRate(); }

private:
    struct Voice {
        uint64_t id = 0;
        const SoundBuffer* sound = nullptr;  // null: silent (no file, or it did not decode)
        double position = 0.0;               // frames into the sound
        double reportedTime = 0.0;           // the system's last time for it, seconds
        float pitch = 1.0f;
        float gain = 1.0f;
        float spatialBlend = 0.0f;
        Vector3 position3d{0.0f};
        float left = 0.0f;  // channel gains reached by the last mix
        float right = 0.0f;
        float filter = 1.0f;  // one-pole low-pass coefficient; 1 lets everything through
        float lowLeft = 0.0f;
        float lowRight = 0.0f;
        bool loop = false;
        bool paused = false;
        bool stopping = false;  // fades out over the next mix, then goes
        bool ended = false;     // a one-time sound reached its end
        bool seen = false;      // named by the latest Update
    };

    Voice* Find(uint64_t id);
    void Apply(Voice& voice, const VoiceView& view);
    // Channel gains the voice is heading for, from its gain, pan and state.
    void Targets(const Voice& voice, float& left, float& right) const;
    void MixVoice(Voice& voice, std::span<float> out);

    ClipCache& clips_;
    std::vector<Voice> voices_;
    Vector3 ears_{0.0f};
    Quaternion facing_ = glm::identity<Quaternion>();
};

}  // namespace Zundrel::Engine
