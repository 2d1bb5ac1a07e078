#pragma once

#include <span>

namespace Zundrel::Engine {

class World;

// The device's vibration motor. The game calls Vibrate() once per event; the other forms are there
// for platforms that take a length or a pattern.
class IVibrationDevice {
public:
    virtual ~IVibrationDevice() = default;
    // One short buzz of the platform's own length.
    virtual void Vibrate() = 0;
    virtual void Vibrate(int durationMilliseconds) = 0;
    // Alternating off and on lengths in milliseconds, starting with a pause: {0, 200, 100, 200}.
    virtual void Vibrate(std::span<const int> patternMilliseconds) = 0;
    // Stops a vibration that is still running.
    virtual void Cancel() = 0;
};

// A device that does nothing, for platforms without a motor.
class NullVibrationDevice final : public IVibrationDevice {
public:
    void Vibrate() override {}
    void Vibrate(int) override {}
    void Vibrate(std::span<const int>) override {}
    void Cancel() override {}
};

// Makes the device the world's vibration (world.Get<IVibrationDevice>()); not owned.
void InstallVibration(World& world, IVibrationDevice& device);

}  // namespace Zundrel::Engine
