#pragma once

#include "engine/core/Component.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Utils {

// The game's waits in scaled time, bound app-wide from its template.
class TimeAdapter final : public Engine::Component, public ITimeAdapter {
public:
    Engine::Task<> Delay(int milliseconds) override;
    Engine::Task<> Delay(TimeSpan time) override;
    Engine::Task<> Delay(int milliseconds, Engine::CancellationToken ct) override;
    Engine::Task<> Delay(TimeSpan time, Engine::CancellationToken ct) override;
    Engine::Task<> Yield() override;

private:
    // Ends after the seconds of scaled time or at the first frame check after ct is cancelled;
    // with throwWhenCanceled the cancelled wait ends as cancelled.
    Engine::Task<> Wait(float seconds, Engine::CancellationToken ct, bool throwWhenCanceled);
};

}  // namespace Zundrel::Utils
