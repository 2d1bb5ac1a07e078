#pragma once

#include <memory>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/events/Event.h"
#include "engine/time/Clock.h"
#include "foundation/interface/IPauseController.h"

namespace Zundrel::Game::Testing {

// A pause controller for tests. By default a pause flips the flag (and the clock's time scale when a
// clock is given), as the real controller does, and returns `answer` at once. With holdPauses each pause
// waits until the test calls Answer; with tracksPause false the game never counts as paused.
class FakePauseController : public IPauseController {
public:
    FakePauseController() = default;
    explicit FakePauseController(Engine::Clock& gameClock) : clock(&gameClock) {}

    bool paused = false;
    bool tracksPause = true;
    bool answer = true;
    bool holdPauses = false;
    Engine::Clock* clock = nullptr;
    std::vector<bool> pauseCalls;    // showMenu of each PauseGame
    std::vector<bool> unpauseCalls;  // continueGame of each UnpauseGame
    std::vector<std::unique_ptr<Engine::TaskCompletionSource<bool>>> asked;  // the held pauses
    Engine::Event<> onPauseGame;
    Engine::Event<> onContinueGame;

    // Ends the latest held pause (true: continue, false: leave).
    void Answer(bool continueGame) { asked.back()->TrySetResult(continueGame); }

    bool IsPaused() const override { return paused; }
    Engine::Task<bool> PauseGame(bool showMenu, Engine::CancellationToken) override {
        pauseCalls.push_back(showMenu);
        if (tracksPause && !paused) {
            paused = true;
            if (clock != nullptr) {
                clock->timeScale = 0.0f;
            }
        }
        if (holdPauses) {
            asked.push_back(std::make_unique<Engine::TaskCompletionSource<bool>>());
            return asked.back()->GetTask();
        }
        return Engine::FromResult(answer);
    }
    void UnpauseGame(bool continueGame) override {
        unpauseCalls.push_back(continueGame);
        if (tracksPause && paused) {
            paused = false;
            if (clock != nullptr) {
                clock->timeScale = 1.0f;
            }
        }
    }
    Engine::Event<>& OnPauseGame() override { return onPauseGame; }
    Engine::Event<>& OnContinueGame() override { return onContinueGame; }
};

}  // namespace Zundrel::Game::Testing
