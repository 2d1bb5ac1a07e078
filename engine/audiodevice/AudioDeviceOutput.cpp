/*
 * Plays the engine's voices on a sound device through SDL. Voice starts, stops and updates go to
 * the software mixer, and each Update then mixes just enough float stereo to refill SDL's queue.
 * No callback is used, so sound runs dry if updates stay away longer than the queue lasts.
 */
#include "engine/audiodevice/AudioDeviceOutput.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace {

constexpr int kChannels = 2;
constexpr uint32_t kFrameBytes = kChannels * sizeof(float);
constexpr auto kQueueFrames =
    static_cast<uint32_t>(AudioDeviceOutput::kSampleRate * AudioDeviceOutput::kQueueSeconds);

}  // namespace

Result<std::unique_ptr<AudioDeviceOutput>> AudioDeviceOutput::Open(const std::filesystem::path& dataFolder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Failure{std::string("the audio driver does not start: ") + SDL_GetError()};
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // fed with SDL_QueueAudio
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes, so the mix stays float stereo.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Failure failure{std::string("the sound device does not open: ") + SDL_GetError()};
        // No output object exists yet whose destructor would release the subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failure;
    }
    std::unique_ptr<AudioDeviceOutput> output(new AudioDeviceOutput(device, dataFolder));
    const char* driver = SDL_GetCurrentAudioDriver();
    output->driver_ = driver != nullptr ? driver : "";
    // SDL opens devices paused; nothing is heard until this call.
    SDL_PauseAudioDevice(device, 0);
    return output;
}

// The buffer holds one full queue, the most TopUp ever mixes at once.
AudioDeviceOutput::AudioDeviceOutput(uint32_t device, const std::filesystem::path& dataFolder)
    : device_(device), clips_(dataFolder, kSampleRate), mixer_(clips_), buffer_(kQueueFrames * kChannels) {}

AudioDeviceOutput::~AudioDeviceOutput() {
    // The device is closed before the subsystem it belongs to.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDeviceOutput::VoiceStarted(const VoiceView& voice) {
    mixer_.VoiceStarted(voice);
}

void AudioDeviceOutput::VoiceStopped(uint64_t voiceId) {
    mixer_.VoiceStopped(voiceId);
}

void AudioDeviceOutput::Update(std::span<const VoiceView> voices, const Vector3& listenerPosition,
                               const Quaternion& listenerRotation) {
    mixer_.Update(voices, listenerPosition, listenerRotation);
    TopUp();
}

uint32_t AudioDeviceOutput::framesWaiting() const {
    return SDL_GetQueuedAudioSize(device_) / kFrameBytes;
}

// Mixes only what is missing: with a target of 4800 frames and 1200 waiting, it adds 3600. The
// early return also keeps the unsigned subtraction from wrapping.
void AudioDeviceOutput::TopUp() {
    const uint32_t waiting = framesWaiting();
    if (waiting >= kQueueFrames) {
        return;
    }
    const uint32_t frames = kQueueFrames - waiting;
    const std::span<float> mix(buffer_.data(), static_cast<size_t>(frames) * kChannels);
    mixer_.Mix(mix);
    if (SDL_QueueAudio(device_, mix.data(), frames * kFrameBytes) != 0) {
        // Logged once, as a failing device would otherwise repeat the warning every frame.
        if (!queueFailed_) {
            queueFailed_ = true;
            Log::Warning(std::string("Sound device refuses the mix: ") + SDL_GetError());
        }
        return;
    }
    framesQueued_ += frames;
}

}  // namespace Zundrel::Engine
