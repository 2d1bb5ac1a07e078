/*
 * Turns reported noises into level changes, listener calls and a timed wipe. AddNoise filters a
 * noise, raises the level, restarts the erase clock and, if the level is high enough, calls the
 * listeners before it returns. Update then drains the level until the erase window has passed, and
 * idles until AddNoise sets eraseNoise_ again.
 */
#include "game/world/noise/NoiseManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Environment::Noise {

float NoiseManager::AmountOf(NoiseIntensity intensity) const {
    switch (intensity) {
        // With the default threshold of 10, Weak gives 1, Medium 5, and Strong or Alarm the full
        // 10.
        case NoiseIntensity::Weak:
            return noiseThreshold / 10.0f;
        case NoiseIntensity::Medium:
            return noiseThreshold * 0.5f;
        case NoiseIntensity::Strong:
        case NoiseIntensity::Alarm:
            return noiseThreshold;
        default:
            return 0.0f;
    }
}

void NoiseManager::AddNoise(Engine::Vector3 position, NoiseIntensity intensity, float value) {
    if (silentMode_) {
        return;
    }
    // At or above the threshold, values between 0 and 1 are dropped whole: they neither restart
    // the erase clock nor reach the listeners. Exactly 0 passes, since it asks for the intensity's
    // own amount.
    if (value > 0.0f && value < 1.0f && noiseCurrentLevel_ >= noiseThreshold) {
        return;
    }
    if (intensity == NoiseIntensity::Silence) {
        return;
    }
    const float amount = AmountOf(intensity);
    noiseCurrentLevel_ += value != 0.0f ? value : amount;
    // The longer window wins, so a noise with a shorter one cannot cut down the window already
    // set.
    currentSecondsToEraseNoiseLevel_ =
        std::max(currentSecondsToEraseNoiseLevel_,
                 secondsToEraseNoiseLevel * static_cast<float>(static_cast<int>(intensity)));
    secondsFromLastNoise_ = 0.0f;
    eraseNoise_ = true;
    Engine::Trace::Record(
        "noise", "AddNoise",
        {{"intensity", static_cast<int>(intensity)}, {"position", Engine::Trace::Position(position)}});

    if (amount == 0.0f || noiseCurrentLevel_ < noiseThreshold || onNoise_.Count() == 0) {
        return;
    }
    const Scene::Location location = locationsManager_ != nullptr
                                         ? locationsManager_->GetLocationFromPosition(position)
                                         : Scene::Location::SilentLocation;
    Engine::Trace::Record("noise", "Announced",
                          {{"intensity", static_cast<int>(intensity)},
                           {"location", static_cast<int>(location)},
                           {"position", Engine::Trace::Position(position)}});
    onNoise_.Invoke(position, location, intensity);
}

void NoiseManager::SetToSilence() {
    // eraseNoise_ may still be set here; with the window at 0, the next Update ends the erase run
    // itself.
    noiseCurrentLevel_ = 0.0f;
    currentSecondsToEraseNoiseLevel_ = 0.0f;
}

void NoiseManager::Update() {
    if (!eraseNoise_) {
        return;
    }
    const float dt = world().clock.deltaTime;
    noiseCurrentLevel_ = std::max(0.0f, noiseCurrentLevel_ - 0.5f * dt);
    secondsFromLastNoise_ += dt;
    if (secondsFromLastNoise_ >= currentSecondsToEraseNoiseLevel_) {
        noiseCurrentLevel_ = 0.0f;
        currentSecondsToEraseNoiseLevel_ = 0.0f;
        eraseNoise_ = false;
    }
}

}  // namespace Zundrel::Game::Environment::Noise
