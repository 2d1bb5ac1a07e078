#pragma once

#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Timer {

// The count-up timer of a timed challenge: game time from 0 to a duration (or without end), one tick a
// frame, pausable, stopped by StopTimer or by the run's token. It stands still while the game is paused.
// Header-only, because reactions, puzzles and props of other areas start, stop and follow it.
class GameTimer : public Engine::Component {
public:
    // Raised with the duration in seconds when a new run starts.
    Engine::Event<float> OnTimerBegin;
    // Raised when a run has ended, by time or by cancellation.
    Engine::Event<> OnTimerEnd;
    // Raised once a frame during a run with the elapsed seconds.
    Engine::Event<float> OnTick;
    // Raised by StopTimer; the running run listens to it.
    Engine::Event<> OnTimerCanceled;

    // Runs for `time` seconds of game time (0 or less: until stopped) and ends with the run. A cancelled
    // token does nothing; during a run it only resumes the run, which keeps its duration.
    Engine::Task<> InitTimer(float time, Engine::CancellationToken token);
    // Ends the running run at its next frame check.
    void StopTimer() { OnTimerCanceled.Invoke(); }
    // Ticks go on while paused, with the time unchanged.
    void PauseTimer() { pause = true; }
    void ResumeTimer() { pause = false; }
    float CurrentTime() const { return currentTime; }

    float currentTime = 0.0f;  // elapsed game time of the current run
    bool timeRunning = false;  // a run is going on
    bool pause = false;        // counting is suspended

private:
    Engine::Task<> Run(float time, uint32_t run);
    void CancelRun(uint32_t run);

    uint32_t runCount_ = 0;             // numbers the runs; only the latest one counts
    Engine::EventHandle cancelHandle_;  // the latest run's handler on OnTimerCanceled
};

inline Engine::Task<> GameTimer::InitTimer(float time, Engine::CancellationToken token) {
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (timeRunning) {
        pause = false;
        co_return;
    }
    const uint32_t run = ++runCount_;
    // Weak: the token may be cancelled after this timer is gone.
    const Engine::Ref<GameTimer> self(this);
    const auto cancel = [self, run] {
        if (GameTimer* timer = self.Get()) {
            timer->CancelRun(run);
        }
    };
    cancelHandle_ = OnTimerCanceled.Add(cancel);
    Engine::CancellationRegistration registration = token.Register(cancel);
    OnTimerBegin.Invoke(time);
    co_await Run(time, run);
    registration.Dispose();
    if (run == runCount_) {
        OnTimerCanceled.Remove(cancelHandle_);
    }
    OnTimerEnd.Invoke();
}

inline Engine::Task<> GameTimer::Run(float time, uint32_t run) {
    timeRunning = true;
    pause = false;
    currentTime = 0.0f;
    while (timeRunning && run == runCount_) {
        if (!pause) {
            currentTime += world().clock.deltaTime;
        }
        co_await Engine::NextFrame();
        if (run != runCount_) {
            break;  // a newer run took the timer over
        }
        if (time > 0.0f && currentTime > time) {
            timeRunning = false;
        } else {
            OnTick.Invoke(currentTime);
        }
    }
}

inline void GameTimer::CancelRun(uint32_t run) {
    if (run != runCount_) {
        return;
    }
    OnTimerCanceled.Remove(cancelHandle_);
    timeRunning = false;
}

}  // namespace Zundrel::Game::Timer
