#pragma once

#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "game/cutscenes/interface/ICutsceneManager.h"

namespace Zundrel::Game::Cutscenes::Testing {

// A cutscene that only answers: its name, where it stands, its lengths, whether it is part of play, and its
// begin and end events (raised by the test); playing it ends at once and nothing else of playback is used.
class FakeCutscene : public ICutscene {
public:
    FakeCutscene(Engine::Transform& at, std::string name) : at_(at), name_(std::move(name)) {}

    bool gamePlay = false;
    float duration = 3.0f;
    float left = 0.0f;
    Engine::Event<> onBegin, onEnd;

    Engine::Transform& Transform() const override { return at_; }
    const std::string& CutSceneName() const override { return name_; }
    bool IsGamePlayCutScene() const override { return gamePlay; }
    bool RestartEnemiesAfterCutscene() const override { return false; }
    float Duration() const override { return duration; }
    float LeftTime() const override { return left; }
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return onBegin; }
    Engine::Event<>& OnEndCutscene() override { return onEnd; }
    ICutsceneSubtitles* Subtitles() const override { return nullptr; }
    bool CanSkip() const override { return false; }
    bool Skipped() const override { return false; }
    bool UseGameTime() const override { return false; }
    Engine::Color SkyboxColor() const override { return {}; }
    float CurrentTime() const override { return 0.0f; }
    bool Fog() const override { return false; }
    Engine::Task<bool> PlayAlternativeCutscene(bool, bool, Engine::CancellationToken) override {
        return Engine::FromResult(false);
    }
    void Skip() override {}
    void SetTime(float) override {}
    Engine::Task<> Play(float, Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void SetCutsceneFinished() override {}

private:
    Engine::Transform& at_;
    std::string name_;
};

}  // namespace Zundrel::Game::Cutscenes::Testing
