#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/events/Event.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IMusicController.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/flow/loop/standins/StandInType.h"
#include "game/world/interface/INoiseManager.h"

// Silent stand-ins of the audio, the music, the zone graph, the noise and the cutscenes for headless runs,
// until their areas are built. What the game loop asks of them is logged.
namespace Zundrel::Game::StandIns {

// Plays nothing; every play returns no result.
class StandInAudioProvider final : public Engine::Component, public Audio::IAudioProvider {
public:
    using Result = std::unique_ptr<Audio::IAudioResult>;
    Result PlaySound(const std::string&, float, std::optional<float>, float) override { return nullptr; }
    Result PlaySound(const std::string&) override { return nullptr; }
    // The 3D plays at a transform go into the trace (kind "sound", name "Play3D").
    Result Play3DSoundAtTransform(const std::string& soundName, Engine::Transform& t, float,
                                  std::optional<float>, float) override {
        return Play3DSoundAtTransform(soundName, t);
    }
    Result Play3DSoundFollowingTransform(const std::string&, Engine::Transform&, float, std::optional<float>,
                                         float) override {
        return nullptr;
    }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string&, Engine::Transform&, float,
                                                             std::optional<float>, float) override {
        return nullptr;
    }
    Result Play3DSoundFollowingTransform(const std::string&, Engine::Transform&) override { return nullptr; }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string&,
                                                             Engine::Transform&) override {
        return nullptr;
    }
    Result Stop3DSoundOfTransform(const std::string&, Engine::Transform&) override { return nullptr; }
    Result Play3DSoundAtTransform(const std::string& soundName, Engine::Transform& t) override;
    Result Play3DSoundAtPosition(const std::string&, const Engine::Vector3&, float, std::optional<float>,
                                 float) override {
        return nullptr;
    }
    Result Play3DSoundAtPosition(const std::string&, const Engine::Vector3&) override { return nullptr; }
    std::unique_ptr<Audio::IGetMixer> GetSfxMixer() override { return nullptr; }
    std::unique_ptr<Audio::IGetMixer> GetMusicMixer() override { return nullptr; }
    void PauseSound() override {}
    void PauseMusic() override {}
    void UnPauseSound() override {}
    void UnPauseMusic() override {}
    void PauseEverything() override {}
    void UnpauseEverything() override {}
    void StopAll() override {}
    void StopSound(const std::string&) override {}
    void StopSoundWithFade(const std::string&, float) override {}
    void StopAll3DSoundOfTransform(Engine::Transform&) override {}
    void SetNormalPostEffects() override {}
    void SetHiddenPostEffects() override {}
    void SetPausedPostEffects() override {}
    void SetNoPausedPostEffects() override {}
    void MuteMusic() override {}
    void UnMuteMusic() override {}
    void MuteSound() override {}
    void UnMuteSound() override {}
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}
};

// Logs the playlists it is asked to start and stop.
class StandInMusicController final : public Engine::Component, public Audio::IMusicController {
public:
    void StartPlaylist(const std::string& musicName) override;
    void ChangeMusic(const std::string& musicName) override { StartPlaylist(musicName); }
    void ChangeMusicPlayRandom(const std::string& musicName) override { StartPlaylist(musicName); }
    void FadeCurrentMusic(float, float) override {}
    void StopMusic() override;
    void FilterCurrentMusic(float) override {}
    void UnFilterCurrentMusic(float) override {}
    Engine::Event<>& OnStopMusic() override { return onStopMusic_; }
    Engine::Event<>& OnPlayMusic() override { return onPlayMusic_; }

private:
    Engine::Event<> onStopMusic_;
    Engine::Event<> onPlayMusic_;
};

// A level without a zone graph: every noise but Silence goes into the trace and reaches the enemies' hearing
// from no place (SilentLocation).
class StandInZonesAndNoise final : public Engine::Component,
                                   public IA::IZonesDataProvider,
                                   public Environment::Noise::INoiseManager {
public:
    void OnStartGame() override {}
    void AddNoise(Engine::Vector3 position, Environment::Noise::NoiseIntensity intensity) override;
    void SetToSilence() override {}
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity>& OnNoise() override {
        return onNoise_;
    }

private:
    Engine::Event<Engine::Vector3, Scene::Location, Environment::Noise::NoiseIntensity> onNoise_;
};

// Every cutscene plays for cutsceneSeconds of game time (a name it has no cutscene for is logged and ends
// at once, as the real manager does).
class StandInCutsceneManager final : public Engine::Component, public Cutscenes::ICutsceneManager {
public:
    float cutsceneSeconds = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneSeconds", &StandInCutsceneManager::cutsceneSeconds, Engine::kNotNegative);
    }

    const std::vector<Cutscenes::ICutscene*>& Cutscenes() const override { return cutscenes_; }
    Engine::Task<> PlayCutscene(const std::string& name, float fadeOutTime, bool keepActiveOnEnd,
                                bool showGameOnEnd, Engine::CancellationToken cancellationToken) override;
    bool IsPlaying() const override { return playing_; }
    Engine::Event<>& OnCutsceneBegin() override { return onBegin_; }
    Engine::Event<>& OnCutsceneSkip() override { return onSkip_; }
    Engine::Event<>& OnCutsceneEnd() override { return onEnd_; }
    void StopCutscene(const std::string& cutsceneName) override;
    void StopCutscenes() override {}
    Engine::Task<> PlayCutscene(Cutscenes::ICutscene* cutscene, float fadeOutDuration, bool keepActiveOnEnd,
                                bool showGameOnEnd, Engine::CancellationToken cancellationToken) override;
    const std::string& LastCutscenePlayedName() const override { return last_; }

private:
    std::vector<Cutscenes::ICutscene*> cutscenes_;
    std::string last_;
    bool playing_ = false;
    Engine::Event<> onBegin_;
    Engine::Event<> onSkip_;
    Engine::Event<> onEnd_;
};

// The service stand-ins above by the names scene files and templates give them.
std::span<const StandInType> GameFlowServiceStandInTypes();

}  // namespace Zundrel::Game::StandIns
