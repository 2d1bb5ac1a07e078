/*
 * Applies quality presets to the engine's settings and traces changes in the number of lives.
 * UpdateQuality turns the stored preset into a level and frame rate, and ApplyQuality writes them
 * to the AppSettings found by Inject or given at construction.
 */
#include "foundation/settings/Settings.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Data {

void Settings::Inject(Engine::Container* container) {
    app_ = &container->world().settings;
}

void Settings::ApplyQuality(int qualityLevel, int targetFrameRate) {
    if (app_ == nullptr) {
        Engine::Log::Warning("Settings.UpdateQuality: no engine settings to apply quality " +
                             std::to_string(GraphicsQuality()) + " to");
        return;
    }
    app_->qualityLevel = qualityLevel;
    app_->targetFrameRate = targetFrameRate;
}

void Settings::UpdateQuality() {
    switch (GraphicsQuality()) {
        case 0:
            ApplyQuality(0, 60);
            break;
        case 1:
            ApplyQuality(1, 60);
            break;
        case 2:
            // The preset number is not the engine level: preset 2 keeps level 0 and halves preset
            // 0's frame rate.
            ApplyQuality(0, 30);
            break;
        // Any other preset, such as 3, leaves the engine as it was, without a log line.
        default:
            break;
    }
}

void VornSettings::UpdateQuality() {
    switch (GraphicsQuality()) {
        case 0:
            ApplyQuality(0, 30);
            break;
        case 1:
            ApplyQuality(1, 60);
            break;
        case 2:
            ApplyQuality(2, 90);
            break;
        default:
            break;
    }
}

void Settings::SetCurrentGameLifes(int value) {
    // Recorded before the assignment so that "was" is still the old value: going from 3 to 2
    // records lives 2, was 3, and setting 2 again records nothing.
    if (value != currentGameLifes) {
        Engine::Trace::Record("lives", "changed", {{"lives", value}, {"was", currentGameLifes}});
    }
    currentGameLifes = value;
}

}  // namespace Zundrel::Data
