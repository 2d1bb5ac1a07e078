#pragma once

#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/time/Clock.h"

namespace Zundrel::Utils {

// The per-frame condition behind the game's timed waits: it keeps waiting while the seconds have not
// passed in scaled time since it was made and its token is not cancelled.
class WaitForTaskSeconds {
public:
    WaitForTaskSeconds(const Engine::Clock& clock, float seconds, Engine::CancellationToken ct = {})
        : clock_(&clock), ct_(std::move(ct)), seconds_(seconds), startTime_(clock.time) {}

    bool KeepWaiting() const {
        return seconds_ > static_cast<float>(clock_->time - startTime_) && !ct_.IsCancellationRequested();
    }

private:
    const Engine::Clock* clock_;
    Engine::CancellationToken ct_;  // None when the wait cannot be cancelled
    float seconds_;                 // the duration
    double startTime_;              // scaled time when the wait began
};

}  // namespace Zundrel::Utils
