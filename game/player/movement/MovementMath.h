#pragma once

#include <glm/geometric.hpp>

#include "engine/core/Math.h"

namespace Zundrel::Game::Player {

// The vector shortened to maxLength when it is longer.
inline Engine::Vector3 ClampLength(Engine::Vector3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

}  // namespace Zundrel::Game::Player
