#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Zundrel::Engine {
class AudioMixer;
class AudioSource;
class Transform;
struct SoundHandle;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Audio {

// What a play returns; plays that play nothing return null.
class IAudioResult {
public:
    virtual ~IAudioResult() = default;

    virtual bool IsPlayed() const = 0;
    virtual bool IsScheduled() const = 0;
    // The engine source that plays the sound.
    virtual Engine::AudioSource* Source() const = 0;
    // The playing instance of the sound group, to fade that one sound.
    virtual Engine::SoundHandle actingVariation() const = 0;
};

// A mixer handed out by the provider.
class IGetMixer {
public:
    virtual ~IGetMixer() = default;

    virtual Engine::AudioMixer* mixerResult() const = 0;
};

// The one door through which the game plays sounds, by sound-group name: in 2D, in 3D at or following a
// transform or at a point; it also pauses, mutes and unpauses buses and music, switches the mixer
// snapshots of the post effects and applies the volume settings. A null or empty name plays nothing.
// Without a volume, pitch and delay: volume 1, the group's pitch, no delay.
class IAudioProvider {
public:
    virtual ~IAudioProvider() = default;

    virtual std::unique_ptr<IAudioResult> PlaySound(const std::string& soundName, float vol,
                                                    std::optional<float> pitch, float delay) = 0;
    virtual std::unique_ptr<IAudioResult> PlaySound(const std::string& soundName) = 0;
    virtual std::unique_ptr<IAudioResult> Play3DSoundAtTransform(const std::string& soundName,
                                                                 Engine::Transform& t, float vol,
                                                                 std::optional<float> pitch, float delay) = 0;
    virtual std::unique_ptr<IAudioResult> Play3DSoundFollowingTransform(const std::string& soundName,
                                                                        Engine::Transform& t, float vol,
                                                                        std::optional<float> pitch,
                                                                        float delay) = 0;
    // Plays nothing when a sound barrier stands between the transform and the listener.
    virtual std::unique_ptr<IAudioResult> CheckSoundBarrierAndPlay3DSoundFollowingTransform(
        const std::string& soundName, Engine::Transform& t, float vol, std::optional<float> pitch,
        float delay) = 0;
    virtual std::unique_ptr<IAudioResult> Play3DSoundFollowingTransform(const std::string& soundName,
                                                                        Engine::Transform& t) = 0;
    virtual std::unique_ptr<IAudioResult> CheckSoundBarrierAndPlay3DSoundFollowingTransform(
        const std::string& soundName, Engine::Transform& t) = 0;
    // Stops that group's instances on the transform; always returns null.
    virtual std::unique_ptr<IAudioResult> Stop3DSoundOfTransform(const std::string& soundName,
                                                                 Engine::Transform& t) = 0;
    virtual std::unique_ptr<IAudioResult> Play3DSoundAtTransform(const std::string& soundName,
                                                                 Engine::Transform& t) = 0;
    virtual std::unique_ptr<IAudioResult> Play3DSoundAtPosition(const std::string& soundName,
                                                                const Engine::Vector3& pos, float vol,
                                                                std::optional<float> pitch, float delay) = 0;
    virtual std::unique_ptr<IAudioResult> Play3DSoundAtPosition(const std::string& soundName,
                                                                const Engine::Vector3& pos) = 0;
    // Null when the mixer is not set.
    virtual std::unique_ptr<IGetMixer> GetSfxMixer() = 0;
    virtual std::unique_ptr<IGetMixer> GetMusicMixer() = 0;
    // Pauses each sound bus of the provider's list.
    virtual void PauseSound() = 0;
    virtual void PauseMusic() = 0;
    // Resumes each bus of that same list.
    virtual void UnPauseSound() = 0;
    virtual void UnPauseMusic() = 0;
    virtual void PauseEverything() = 0;
    virtual void UnpauseEverything() = 0;
    virtual void StopAll() = 0;
    virtual void StopSound(const std::string& sound) = 0;
    virtual void StopSoundWithFade(const std::string& sound, float t) = 0;
    virtual void StopAll3DSoundOfTransform(Engine::Transform& t) = 0;
    // Snapshot transitions over 0.2 s.
    virtual void SetNormalPostEffects() = 0;
    virtual void SetHiddenPostEffects() = 0;
    virtual void SetPausedPostEffects() = 0;
    virtual void SetNoPausedPostEffects() = 0;
    virtual void MuteMusic() = 0;
    virtual void UnMuteMusic() = 0;
    virtual void MuteSound() = 0;
    virtual void UnMuteSound() = 0;
    // Linear volumes 0..1.
    virtual void SetMusicVolume(float v) = 0;
    virtual void SetSoundVolume(float v) = 0;
};

}  // namespace Zundrel::Game::Audio
