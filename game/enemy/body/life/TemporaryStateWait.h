#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Game::Cutscenes {
class ICutsceneManager;
}

namespace Zundrel::Game::IA::Enemy {

// The wait of a temporary state (a death, a disable). It waits one span after another, so that a cutscene
// beginning meanwhile replaces the time left by its own duration; a stop ends it as interrupted.
class TemporaryStateWait {
public:
    explicit TemporaryStateWait(float seconds) : left_(seconds) {}

    // True when the time ran out, false when the wait was interrupted.
    Engine::Task<bool> Ended() const { return done_.GetTask(); }
    bool IsOver() const { return done_.IsCompleted(); }
    void Interrupt() { done_.TrySetResult(false); }
    // The cutscene last played sets the time left to its duration (replaced, not added to).
    void OnCutsceneBegin(const Cutscenes::ICutsceneManager& cutscenes);

    // The loop of spans; it touches only the wait and the time adapter, so it may outlive its caller.
    static Engine::Task<> Run(std::shared_ptr<TemporaryStateWait> wait, Utils::ITimeAdapter& time,
                              Engine::CancellationToken token);

private:
    Engine::TaskCompletionSource<bool> done_;
    float left_;
};

}  // namespace Zundrel::Game::IA::Enemy
