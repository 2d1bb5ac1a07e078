#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audiodevice/ClipCache.h"
#include "engine/audiodevice/SoundMixer.h"
#include "engine/result/Result.h"

namespace Zundrel::Engine {

// The audio system's voices on the sound device, through SDL. Nothing runs on a thread of ours: each
// Update mixes on the main thread what the device will play next and queues it, topping the device's
// queue up to kQueueSeconds so it neither runs dry between frames nor grows behind them.
class AudioDeviceOutput final : public IAudioOutput {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr double kQueueSeconds = 0.08;

    // Opens the default device (SDL_AUDIODRIVER picks the driver); the failure says why there is none.
    // Clip files are read from the data folder.
    static Result<std::unique_ptr<AudioDeviceOutput>> Open(const std::filesystem::path& dataFolder);
    ~AudioDeviceOutput() override;
    AudioDeviceOutput(const AudioDeviceOutput&) = delete;
    AudioDeviceOutput& operator=(const AudioDeviceOutput&) = delete;

    void VoiceStarted(const VoiceView& voice) override;
    void VoiceStopped(uint64_t voiceId) override;
    void Update(std::span<const VoiceView> voices, const Vector3& listenerPosition,
                const Quaternion& listenerRotation) override;

    const SoundMixer& mixer() const { return mixer_; }
    // The SDL driver playing it: "pulseaudio", "alsa", "disk"...
    const std::string& driver() const { return driver_; }
    // Frames handed to the device since it opened, and those it has not played yet.
    uint64_t framesQueued() const { return framesQueued_; }
    uint32_t framesWaiting() const;

private:
    AudioDeviceOutput(uint32_t device, const std::filesystem::path& dataFolder);
    void TopUp();

    uint32_t device_;
    std::string driver_;
    ClipCache clips_;
    SoundMixer mixer_;
    std::vector<float> buffer_;  // one queue's worth of stereo frames, reused every frame
    uint64_t framesQueued_ = 0;
    bool queueFailed_ = false;  // reported once
};

}  // namespace Zundrel::Engine
