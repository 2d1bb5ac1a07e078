#include "game/player/camera/CameraParameters.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Zundrel::Game::Player {

Engine::Vector2 CameraParameters::DoOrbit(Engine::Vector2 desiredRot, Engine::Vector2 delta) {
    // Without the settings model the look keeps a sensitivity of 1 and is not inverted.
    const float s = settings != nullptr ? settings->SensivityValue() : 1.0f;
    const bool invert = settings != nullptr && settings->InvertY();
    const float t = world().clock.deltaTime;
    float pitch = invert ? desiredRot.y - delta.x * s * t : desiredRot.y + delta.x * s * t;
    float yaw = desiredRot.x - delta.y * s * t;
    // min then max: limits written the wrong way round still give a value, never undefined behaviour.
    if (limitX) {
        yaw = std::min(std::max(yaw, minX), maxX);
    }
    if (limitY) {
        pitch = std::min(std::max(pitch, minY), maxY);
    }
    return {yaw, pitch};
}

Engine::Vector2 CameraParameters::CentreView() const {
    return {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f};
}

}  // namespace Zundrel::Game::Player
