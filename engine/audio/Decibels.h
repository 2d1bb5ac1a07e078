#pragma once

#include <cmath>

namespace Zundrel::Engine::Audio {

// What a linear volume of 0 becomes in decibels; anything at or below it is silence.
inline constexpr float kSilenceDecibels = -144.0f;

inline float LinearToDecibels(float volume) {
    return volume <= 0.0f ? kSilenceDecibels : 20.0f * std::log10(volume);
}

inline float DecibelsToLinear(float decibels) {
    return decibels <= kSilenceDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Zundrel::Engine::Audio
