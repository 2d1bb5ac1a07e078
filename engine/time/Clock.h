#pragma once

#include <cstdint>

namespace Zundrel::Engine {

// The game's clocks. The frame loop advances them; tests advance them by hand.
// Scaled time stops at timeScale 0; unscaled and real time do not. Real time is the wall clock in
// the interactive runner and advances with the fixed step headless, so headless runs repeat exactly.
struct Clock {
    float deltaTime = 0.0f;          // scaled seconds of the current frame
    float unscaledDeltaTime = 0.0f;  // seconds of the current frame, ignoring timeScale
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // unscaled seconds since start
    double realtimeSinceStartup = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;  // seconds per physics step
    double fixedTime = 0.0;        // scaled time reached by the fixed steps
    int64_t frameCount = 0;

    // Starts a frame of the given real length: sets the deltas and advances every clock.
    void BeginFrame(float unscaledSeconds, double realSeconds) {
        unscaledDeltaTime = unscaledSeconds;
        deltaTime = unscaledSeconds * timeScale;
        time += deltaTime;
        unscaledTime += unscaledSeconds;
        realtimeSinceStartup += realSeconds;
        ++frameCount;
    }
};

// Application settings the loop keeps and the interactive runner applies.
struct AppSettings {
    int targetFrameRate = 60;
    int vSyncCount = 0;
    bool screenNeverSleeps = false;
    int qualityLevel = 1;
    bool fog = true;
};

}  // namespace Zundrel::Engine
