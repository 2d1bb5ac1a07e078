#pragma once

namespace Zundrel::Game::Environment::Noise {

// How loud a noise is; the value is also the noise's weight.
enum class NoiseIntensity { Silence = 0, Weak = 1, Medium = 2, Strong = 3, Alarm = 4 };

}  // namespace Zundrel::Game::Environment::Noise
