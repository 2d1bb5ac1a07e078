/*
 * Turns each vibration call into a VibrationRecord instead of driving a motor. The public calls
 * check their input and fill in the kind and length, then pass through Add, which stamps the
 * record, counts it, stores it and notifies listeners. Refused input logs a warning and leaves no
 * record.
 */
#include "engine/vibration/RecordingVibrationDevice.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Engine {

void RecordingVibrationDevice::Vibrate() {
    VibrationRecord r;
    r.kind = VibrationKind::OneShot;
    r.durationMilliseconds = kOneShotMilliseconds;
    Add(std::move(r));
}

void RecordingVibrationDevice::Vibrate(int durationMilliseconds) {
    if (durationMilliseconds <= 0) {
        Log::Warning("Vibration: a duration of " + std::to_string(durationMilliseconds) +
                     " ms vibrates nothing");
        return;
    }
    VibrationRecord r;
    r.kind = VibrationKind::Duration;
    r.durationMilliseconds = durationMilliseconds;
    Add(std::move(r));
}

void RecordingVibrationDevice::Vibrate(std::span<const int> patternMilliseconds) {
    // An empty pattern passes this check and is refused further down for having no on-time.
    if (std::any_of(patternMilliseconds.begin(), patternMilliseconds.end(), [](int ms) { return ms < 0; })) {
        Log::Warning("Vibration: a pattern with a negative length was ignored");
        return;
    }
    VibrationRecord r;
    r.kind = VibrationKind::Pattern;
    r.pattern.assign(patternMilliseconds.begin(), patternMilliseconds.end());
    // Even entries are pauses, so only the odd ones count: {0, 200, 100, 200} gives 400.
    for (size_t i = 1; i < r.pattern.size(); i += 2) {
        r.durationMilliseconds += r.pattern[i];
    }
    if (r.durationMilliseconds == 0) {
        Log::Warning("Vibration: a pattern without on-time vibrates nothing");
        return;
    }
    Add(std::move(r));
}

void RecordingVibrationDevice::Cancel() {
    VibrationRecord r;
    r.kind = VibrationKind::Cancel;
    Add(std::move(r));
}

// Resets the list and the count together so they stay in step; the clock and the listeners of
// OnRecorded are kept.
void RecordingVibrationDevice::Clear() {
    records_.clear();
    vibrations_ = 0;
}

// A cancel is stored and announced like the rest but leaves the count alone, so the count can be
// lower than the number of records.
void RecordingVibrationDevice::Add(VibrationRecord record) {
    if (clock_ != nullptr) {
        record.frame = clock_->frameCount;
        record.unscaledTime = clock_->unscaledTime;
    }
    if (record.kind != VibrationKind::Cancel) {
        ++vibrations_;
    }
    records_.push_back(record);
    // The local copy stays put if a handler vibrates again and the list grows.
    OnRecorded.Invoke(record);
}

}  // namespace Zundrel::Engine
