#pragma once

#include <chrono>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Utils {

// A span of time, as Delay(500ms) or Delay(TimeSpan(0.5)).
using TimeSpan = std::chrono::duration<double>;

// The game's waits. Timed waits count scaled game time, so they stand still while the game is paused.
// A cancelled wait ends at the next frame check: Delay(int, token) then ends as cancelled (awaiting it
// throws OperationCanceledException), Delay(TimeSpan, token) ends normally and the caller tests the token.
class ITimeAdapter {
public:
    virtual ~ITimeAdapter() = default;

    virtual Engine::Task<> Delay(int milliseconds) = 0;
    virtual Engine::Task<> Delay(TimeSpan time) = 0;
    virtual Engine::Task<> Delay(int milliseconds, Engine::CancellationToken ct) = 0;
    virtual Engine::Task<> Delay(TimeSpan time, Engine::CancellationToken ct) = 0;
    // Ends at the end of the current frame.
    virtual Engine::Task<> Yield() = 0;
};

}  // namespace Zundrel::Utils
