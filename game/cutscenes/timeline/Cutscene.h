/*
 * Gives the cutscene manager one object that both describes a cutscene and runs it. The describing
 * half is a set of stored fields, handed out unchanged through the ICutscene getters. The running
 * half is Play, Skip, SetTime and the time queries, which are defined out of line. Listeners
 * follow the progress through three events that live in the component, so a reference to one is
 * good only as long as the component is.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/cutscenes/subtitles/CutsceneSubtitles.h"

namespace Zundrel::Utils {
// Only a pointer to it is held here, so a declaration is enough; code that calls the adapter needs
// its full header.
class ITimeAdapter;
}

namespace Zundrel::Game::Cutscenes {

// A timeline cutscene: plays its director, counts the play finished a chosen time before the end, and
// lets the player skip to its last half second. The flags tell the manager how to hide the game.
class Cutscene final : public Engine::Component, public ICutscene {
public:
    Engine::Ref<Engine::PlayableDirector> cutsceneAnimation;
    std::string cutSceneName;
    // Off by default, so a new cutscene reports CanSkip as false until its data turns this on.
    bool canSkip = false;
    bool skipToEnd = true;
    bool isGamePlayCutScene = false;
    bool restartEnemiesAfterCutscene = false;
    Engine::Color skyboxColor{};
    Engine::Ref<CutsceneSubtitles> subtitles;
    bool useGameTime = false;
    bool fog = false;
    float cutsceneDurationSinceSkip = 0.5f;
    bool dspClock = false;
    // Not owned, and left out of DeclareFields: it is null until injection fills it, so nothing
    // may use it before then.
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneAnimation", &Cutscene::cutsceneAnimation);
        f.Field("cutSceneName", &Cutscene::cutSceneName);
        f.Field("canSkip", &Cutscene::canSkip);
        f.Field("skipToEnd", &Cutscene::skipToEnd);
        f.Field("isGamePlayCutScene", &Cutscene::isGamePlayCutScene);
        f.Field("restartEnemiesAfterCutscene", &Cutscene::restartEnemiesAfterCutscene);
        f.Field("skyboxColor", &Cutscene::skyboxColor);
        f.Field("subtitles", &Cutscene::subtitles);
        f.Field("useGameTime", &Cutscene::useGameTime);
        f.Field("fog", &Cutscene::fog);
        // A length of time, hence the only field declared with a constraint; zero is still
        // allowed.
        f.Field("cutsceneDurationSinceSkip", &Cutscene::cutsceneDurationSinceSkip, Engine::kNotNegative);
        f.Field("dspClock", &Cutscene::dspClock);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Cutscene::timeAdapter);
    }

    // Null when no subtitles are assigned, so callers have to check.
    ICutsceneSubtitles* Subtitles() const override { return subtitles.Get(); }
    Engine::Transform& Transform() const override { return transform(); }
    const std::string& CutSceneName() const override { return cutSceneName; }
    bool IsGamePlayCutScene() const override { return isGamePlayCutScene; }
    bool RestartEnemiesAfterCutscene() const override { return restartEnemiesAfterCutscene; }
    bool CanSkip() const override { return canSkip; }
    bool Skipped() const override { return skipped_; }
    bool UseGameTime() const override { return useGameTime; }
    Engine::Color SkyboxColor() const override { return skyboxColor; }
    float Duration() const override;
    float CurrentTime() const override;
    float LeftTime() const override;
    bool IsPlaying() const override;
    Engine::Event<>& OnCutsceneBegin() override { return onCutsceneBegin_; }
    Engine::Event<>& OnEndCutscene() override { return onEndCutscene_; }
    // Not an override of ICutscene, so a listener needs the Cutscene itself to subscribe.
    Engine::Event<>& OnCutsceneSkip() { return onCutsceneSkip_; }
    bool Fog() const override { return fog; }
    Engine::Task<bool> PlayAlternativeCutscene(bool keepActiveOnEnd, bool showGameOnEnd,
                                               Engine::CancellationToken cancellationToken) override;
    void Skip() override;
    void SetTime(float time) override;
    Engine::Task<> Play(float fadeOutDuration, Engine::CancellationToken cancellationToken) override;
    // Only raises the end event: it touches neither the skip state nor the completion source, and
    // a second call raises the event again.
    void SetCutsceneFinished() override { onEndCutscene_.Invoke(); }

private:
    Engine::Task<> WatchEnd(float fadeOutDuration);

    bool skipped_ = false;
    float skippedTime_ = 0.0f;
    // Empty until a source is put in; a completion source completes only once, so each new wait
    // needs a fresh one.
    std::optional<Engine::TaskCompletionSource<bool>> tcs_;
    Engine::Event<> onEndCutscene_, onCutsceneBegin_, onCutsceneSkip_;
};

// Another cutscene that plays in a cutscene's place when its condition holds; on the cutscene's object.
class IAlternativeCutscene {
public:
    virtual ~IAlternativeCutscene() = default;
    virtual Engine::Task<bool> PlayAlternativeCutsceneIfConditionAchieved(
        bool keepActiveOnEnd, bool showGameOnEnd, Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::Cutscenes
