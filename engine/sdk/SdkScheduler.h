#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/sdk/SdkSettings.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine::Sdk {

// Answers of the stand-ins, held until their delay has passed on the clock. Single-threaded: the
// frame loop (or a test) calls Update, and the answers run there, in the order they were asked.
class SdkScheduler {
public:
    explicit SdkScheduler(const Clock& clock) : clock_(clock) {}

    void After(const SdkDelay& delay, std::function<void()> answer);
    // Runs every answer that is due; answers scheduled meanwhile wait for the next update.
    void Update();
    size_t pending() const { return items_.size(); }
    void Clear() { items_.clear(); }
    const Clock& clock() const { return clock_; }

private:
    struct Item {
        uint64_t order = 0;
        int64_t dueFrame = 0;
        double dueTime = 0.0;
        SdkClock clock = SdkClock::Realtime;
        std::function<void()> answer;
    };
    bool Due(const Item& item) const;

    const Clock& clock_;
    std::vector<Item> items_;
    uint64_t lastOrder_ = 0;
};

}  // namespace Zundrel::Engine::Sdk
