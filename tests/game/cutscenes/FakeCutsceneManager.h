/*
 * Turns each play request into a line of text and returns a task that is already complete. Both
 * PlayCutscene overloads end in the one that takes a name, so lastPlayed and plays change together
 * whichever is called. A play raises no event, so code waiting for begin, skip or end moves on
 * when the test raises it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/events/Event.h"
#include "game/cutscenes/interface/ICutsceneManager.h"

namespace Zundrel::Game::Cutscenes::Testing {

// A cutscene manager that lists the test's cutscenes, notes the plays asked of it (ending them at once)
// and lets the test raise its begin, skip and end events.
class FakeCutsceneManager final : public ICutsceneManager {
public:
    std::vector<ICutscene*> cutscenes;
    // Grows by one entry per request, in call order, with repeats kept.
    std::vector<std::string> plays;  // "<name> fade=<s> keep=<0|1> show=<0|1>"
    std::string lastPlayed;
    Engine::Event<> onBegin, onSkip, onEnd;

    const std::vector<ICutscene*>& Cutscenes() const override { return cutscenes; }
    Engine::Task<> PlayCutscene(const std::string& name, float fadeOutTime, bool keepActiveOnEnd,
                                bool showGameOnEnd, Engine::CancellationToken) override {
        lastPlayed = name;
        // The cast drops the fraction: name "intro" with a fade of 1.9, keep true and show false
        // gives "intro fade=1 keep=1 show=0".
        plays.push_back(name + " fade=" + std::to_string(static_cast<int>(fadeOutTime)) +
                        " keep=" + (keepActiveOnEnd ? "1" : "0") + " show=" + (showGameOnEnd ? "1" : "0"));
        return Engine::CompletedTask();
    }
    Engine::Task<> PlayCutscene(ICutscene* cutscene, float fadeOutDuration, bool keepActiveOnEnd,
                                bool showGameOnEnd, Engine::CancellationToken token) override {
        // The pointer is dereferenced here, so it must not be null.
        return PlayCutscene(cutscene->CutSceneName(), fadeOutDuration, keepActiveOnEnd, showGameOnEnd,
                            std::move(token));
    }
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return onBegin; }
    Engine::Event<>& OnCutsceneSkip() override { return onSkip; }
    Engine::Event<>& OnCutsceneEnd() override { return onEnd; }
    void StopCutscene(const std::string&) override {}
    void StopCutscenes() override {}
    const std::string& LastCutscenePlayedName() const override { return lastPlayed; }
};

}  // namespace Zundrel::Game::Cutscenes::Testing
