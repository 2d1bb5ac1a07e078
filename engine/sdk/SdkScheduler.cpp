/*
 * Holds callbacks until both their frame and their time have come, then runs them from Update.
 * After fixes the due point when called, and Due later reads the same clock that the item was
 * timed on.
 */
#include "engine/sdk/SdkScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

void SdkScheduler::After(const SdkDelay& delay, std::function<void()> answer) {
    Item item;
    item.order = ++lastOrder_;
    // Negative delays count as zero. At frame 100, a delay of 2 frames is due from frame 102.
    item.dueFrame = clock_.frameCount + std::max(0, delay.frames);
    item.clock = delay.clock;
    const double now = delay.clock == SdkClock::Unscaled ? clock_.unscaledTime : clock_.realtimeSinceStartup;
    item.dueTime = now + std::max(0.0f, delay.seconds);
    item.answer = std::move(answer);
    items_.push_back(std::move(item));
}

bool SdkScheduler::Due(const Item& item) const {
    const double now = item.clock == SdkClock::Unscaled ? clock_.unscaledTime : clock_.realtimeSinceStartup;
    // The slack (a float's rounding at a few seconds) keeps a delay such as 0.3f from missing its frame.
    return clock_.frameCount >= item.dueFrame && now + 1e-6 >= item.dueTime;
}

void SdkScheduler::Update() {
    // Answers added during this pass get a higher order and are left for the next one, so an
    // answer that reschedules itself cannot loop forever.
    const uint64_t last = lastOrder_;
    for (size_t i = 0; i < items_.size();) {
        if (items_[i].order <= last && Due(items_[i])) {
            // Moved out and erased before it runs, because the answer may call After and
            // reallocate items_. The index stays put, as the next item has slid into its place.
            std::function<void()> answer = std::move(items_[i].answer);
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            try {
                answer();
            } catch (const std::exception& e) {
                Log::Error(std::string("SDK answer failed: ") + e.what());
            } catch (...) {
                Log::Error("SDK answer failed: unknown exception");
            }
        } else {
            ++i;
        }
    }
}

}  // namespace Zundrel::Engine::Sdk
