#pragma once

#include <cstdint>
#include <vector>

#include "engine/events/Event.h"
#include "engine/time/Clock.h"
#include "engine/vibration/VibrationDevice.h"

namespace Zundrel::Engine {

enum class VibrationKind { OneShot = 0, Duration = 1, Pattern = 2, Cancel = 3 };

// One call the device received, stamped with the clock when it has one.
struct VibrationRecord {
    VibrationKind kind = VibrationKind::OneShot;
    int durationMilliseconds = 0;  // total on-time: the one-shot length, the duration, or the pattern's
    std::vector<int> pattern;      // the pattern as given; empty for the other kinds
    int64_t frame = 0;
    double unscaledTime = 0.0;
};

// Remembers every vibration instead of buzzing: headless runs and tests read it back.
class RecordingVibrationDevice final : public IVibrationDevice {
public:
    // What a one-shot counts as in the records.
    static constexpr int kOneShotMilliseconds = 400;

    // Without a clock the records carry frame 0 and time 0.
    explicit RecordingVibrationDevice(const Clock* clock = nullptr) : clock_(clock) {}

    void Vibrate() override;
    void Vibrate(int durationMilliseconds) override;
    void Vibrate(std::span<const int> patternMilliseconds) override;
    void Cancel() override;

    const std::vector<VibrationRecord>& records() const { return records_; }
    // Vibrations asked for (cancels not counted).
    int vibrationCount() const { return vibrations_; }
    void Clear();

    // Raised after each record is kept; the runner's trace listens here.
    Event<const VibrationRecord&> OnRecorded;

private:
    void Add(VibrationRecord record);

    const Clock* clock_;
    std::vector<VibrationRecord> records_;
    int vibrations_ = 0;
};

}  // namespace Zundrel::Engine
