/*
 * Declares the provider through which game code plays and controls sound, along with the two small
 * objects it hands back. Callers work against the interfaces IAudioProvider, IAudioResult and
 * IGetMixer. A play returns an owned result object or null, and null is how a caller learns that
 * nothing was played. The result objects belong to the caller, but the manager and mixers they
 * refer to do not, so they must not be used after those are gone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioManagerSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/audio/interface/IAudioProvider.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Engine {
class AudioListener;
class AudioSystem;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Audio {

// What a play of the audio manager gave: the playing instance and the source it plays on.
class AudioManagerItemResult final : public IAudioResult {
public:
    // Copies the play result but keeps only a reference to the manager, which therefore has to
    // outlive this object.
    explicit AudioManagerItemResult(const Engine::PlaySoundResult& result,
                                    const Engine::AudioManager& manager)
        : result_(result), manager_(manager) {}

    // Constant because Wrap builds this object only for a play that went through; a failed one is
    // a null pointer instead. It says nothing about whether the sound is still going.
    bool IsPlayed() const override { return true; }
    bool IsScheduled() const override { return true; }
    // Looked up through the stored reference on each call, so test the pointer before using it.
    Engine::AudioSource* Source() const override { return result_.source.Get(); }
    Engine::SoundHandle actingVariation() const override { return result_.sound; }
    // Asks the manager for the group name at each call and returns a copy of the text. It is not
    // part of the interface, so it can be reached only through this concrete type.
    std::string SoundName() const { return std::string(manager_.GroupOf(result_.sound)); }

private:
    Engine::PlaySoundResult result_;
    const Engine::AudioManager& manager_;
};

// One of the provider's mixers, live.
class GetMixerResult final : public IGetMixer {
public:
    // The pointer comes from the audio system and is not tested here.
    explicit GetMixerResult(Engine::AudioMixer* mixer) : mixResult_(mixer) {}
    Engine::AudioMixer* mixerResult() const override { return mixResult_; }

private:
    // Not owned; destroying the wrapper leaves the mixer alone.
    Engine::AudioMixer* mixResult_;
};

// The game's sounds through the engine's audio manager: groups by name, buses, playlists and the post
// effect snapshots, and the volume settings on the mixers (in decibels) or on the manager's masters.
// The music pauses while an advert plays.
class AudioManagerProvider final : public Engine::Component, public IAudioProvider {
public:
    using Result = std::unique_ptr<IAudioResult>;

    // The groups, buses and playlists the manager knows; may be empty when another object fills it.
    Engine::AssetRef<Engine::AudioManagerSettings> audioSettings;
    // Each of the four snapshots may stay unassigned, and asking for it then changes nothing.
    Engine::AudioMixerSnapshotRef normalPostEffects;
    Engine::AudioMixerSnapshotRef hiddenPostEffects;
    // Used by SetNoPausedPostEffects and also by UnpauseEverything.
    Engine::AudioMixerSnapshotRef noPausedPostEffects;
    // Used by SetPausedPostEffects and also by PauseEverything.
    Engine::AudioMixerSnapshotRef pausedPostEffects;
    // The buses the sound pause, unpause, mute and unmute act on.
    std::vector<std::string> soundBuses;
    // Volumes go to the mixers' parameters, else to the manager's master volumes.
    bool useMixer = false;
    // When unassigned, GetSfxMixer returns null and SetSoundVolume skips this mixer's parameter.
    Engine::AssetRef<Engine::AudioMixerAsset> sfxMixer;
    // Also carries the 2D effects' volume.
    Engine::AssetRef<Engine::AudioMixerAsset> musicMixer;
    // Parameter names must exist on the right mixer: this one is written on sfxMixer, the
    // following two on musicMixer. They matter only when useMixer is set.
    std::string mixerSFXVolumeName;
    std::string mixer2DSFXVolumeName;
    std::string mixerMusicVolumeName;
    // Layers whose colliders stop a 3D sound on its way to the listener.
    uint32_t soundBarrierLayer = 0;

    // The names are plain strings, separate from the members, so renaming a member does not rename
    // its field. A new setting needs its own line here.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioSettings", &AudioManagerProvider::audioSettings);
        f.Field("normalPostEffects", &AudioManagerProvider::normalPostEffects);
        f.Field("hiddenPostEffects", &AudioManagerProvider::hiddenPostEffects);
        f.Field("noPausedPostEffects", &AudioManagerProvider::noPausedPostEffects);
        f.Field("pausedPostEffects", &AudioManagerProvider::pausedPostEffects);
        f.Field("soundBuses", &AudioManagerProvider::soundBuses);
        f.Field("useMixer", &AudioManagerProvider::useMixer);
        f.Field("sfxMixer", &AudioManagerProvider::sfxMixer);
        f.Field("musicMixer", &AudioManagerProvider::musicMixer);
        f.Field("mixerSFXVolumeName", &AudioManagerProvider::mixerSFXVolumeName);
        f.Field("mixer2DSFXVolumeName", &AudioManagerProvider::mixer2DSFXVolumeName);
        f.Field("mixerMusicVolumeName", &AudioManagerProvider::mixerMusicVolumeName);
        f.Field("soundBarrierLayer", &AudioManagerProvider::soundBarrierLayer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Optional, so the provider also works in a setup without adverts.
        f.InjectOptional(&AudioManagerProvider::ads);
    }

    // May be null; Start and OnDestroy both test it. It must not change between the two, or the
    // handles would be removed from the wrong service.
    Services::IAdsService* ads = nullptr;

    // Awake configures the manager, Start sets up the mixers and the advert subscriptions, and
    // OnDestroy removes those subscriptions.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Null for an empty name, a missing manager or a play the manager did not carry out. This
    // holds for the other play methods as well.
    Result PlaySound(const std::string& soundName, float vol, std::optional<float> pitch,
                     float delay) override;
    Result PlaySound(const std::string& soundName) override;
    Result Play3DSoundAtTransform(const std::string& soundName, Engine::Transform& t, float vol,
                                  std::optional<float> pitch, float delay) override;
    Result Play3DSoundFollowingTransform(const std::string& soundName, Engine::Transform& t, float vol,
                                         std::optional<float> pitch, float delay) override;
    // Also null when a collider on the barrier layers lies between the transform and the listener,
    // or when there is no listener.
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string& soundName,
                                                             Engine::Transform& t, float vol,
                                                             std::optional<float> pitch,
                                                             float delay) override;
    Result Play3DSoundFollowingTransform(const std::string& soundName, Engine::Transform& t) override;
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string& soundName,
                                                             Engine::Transform& t) override;
    // The return value is always null.
    Result Stop3DSoundOfTransform(const std::string& soundName, Engine::Transform& t) override;
    Result Play3DSoundAtTransform(const std::string& soundName, Engine::Transform& t) override;
    Result Play3DSoundAtPosition(const std::string& soundName, const Engine::Vector3& pos, float vol,
                                 std::optional<float> pitch, float delay) override;
    Result Play3DSoundAtPosition(const std::string& soundName, const Engine::Vector3& pos) override;
    std::unique_ptr<IGetMixer> GetSfxMixer() override;
    std::unique_ptr<IGetMixer> GetMusicMixer() override;
    void PauseSound() override;
    void PauseMusic() override;
    void UnPauseSound() override;
    void UnPauseMusic() override;
    void PauseEverything() override;
    void UnpauseEverything() override;
    void StopAll() override;
    void StopSound(const std::string& sound) override;
    void StopSoundWithFade(const std::string& sound, float t) override;
    void StopAll3DSoundOfTransform(Engine::Transform& t) override;
    void SetNormalPostEffects() override;
    void SetHiddenPostEffects() override;
    void SetPausedPostEffects() override;
    void SetNoPausedPostEffects() override;
    void MuteMusic() override;
    void UnMuteMusic() override;
    void MuteSound() override;
    void UnMuteSound() override;
    // Both volume setters take a linear value, not decibels.
    void SetMusicVolume(float v) override;
    void SetSoundVolume(float v) override;

private:
    Engine::AudioManager* Manager() const;
    Engine::AudioSystem* System() const;
    // Needs an existing manager when the play succeeded; the transform may be null.
    Result Wrap(const Engine::PlaySoundResult& played, const char* kind, const Engine::Transform* at);
    // True also when the scene has no listener. Not const, because it stores the listener it
    // found.
    bool BarrierBetween(const Engine::Transform& t);
    void Transition(const Engine::AudioMixerSnapshotRef& snapshot);
    void SetMixerVolume(const Engine::AssetRef<Engine::AudioMixerAsset>& mixer, const std::string& parameter,
                        float decibels);

    Engine::Ref<Engine::AudioListener> audioListener_;  // found again at each barrier check
    // Valid once Start has subscribed; OnDestroy uses them to unsubscribe.
    Engine::EventHandle adStarted_;
    Engine::EventHandle adClosed_;
};

}  // namespace Zundrel::Game::Audio
