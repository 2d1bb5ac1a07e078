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
#include "game/audio/interface/IMusicController.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/loop/standins/StandInType.h"

// Silent stand-ins of the music and the cutscenes for headless runs,
// until their areas are built. What the game loop asks of them is logged.
namespace Zundrel::Game::StandIns {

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
