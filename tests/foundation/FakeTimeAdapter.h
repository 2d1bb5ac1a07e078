#pragma once

#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Utils::Testing {

// Game-time waits on the engine's scaled clock, as the real adapter counts them: a cancelled
// Delay(int, token) ends as cancelled, a cancelled Delay(TimeSpan, token) ends normally.
class FakeTimeAdapter final : public ITimeAdapter {
public:
    Engine::Task<> Delay(int milliseconds) override {
        co_await Engine::Delay(Engine::Seconds(milliseconds / 1000.0));
    }
    Engine::Task<> Delay(TimeSpan time) override { co_await Engine::Delay(time); }
    Engine::Task<> Delay(int milliseconds, Engine::CancellationToken ct) override {
        co_await Engine::Delay(Engine::Seconds(milliseconds / 1000.0), std::move(ct));
    }
    Engine::Task<> Delay(TimeSpan time, Engine::CancellationToken ct) override {
        co_await Engine::Delay(time, std::move(ct)).SuppressCancellationThrow();
    }
    Engine::Task<> Yield() override { co_await Engine::EndOfFrame(); }
};

}  // namespace Zundrel::Utils::Testing
