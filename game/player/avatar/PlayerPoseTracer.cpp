/*
 * Samples the player's position and yaw at intervals and records a trace line only when either
 * differs enough from the last recorded pose. Slow movement still adds up, because the stored pose
 * changes only when a line is written.
 */
#include "game/player/avatar/PlayerPoseTracer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Player {

namespace {

constexpr float kMovedMetres = 0.01f;
constexpr float kTurnedDegrees = 0.5f;

float YawDifference(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    // Takes the short way round the circle: 359.8 and 0.1 differ by 359.7, which becomes 0.3 and
    // stays below the turn threshold.
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace

void PlayerPoseTracer::Update() {
    if (player == nullptr || !Engine::Trace::IsEnabled() || world().clock.time - lastAt_ < everySeconds) {
        return;
    }
    Engine::Transform& body = player->PlayerTransform();
    if (!body.Owner().activeInHierarchy()) {
        return;
    }
    // Set before the change test, so a player standing still is also compared only once per
    // interval.
    lastAt_ = world().clock.time;
    const Engine::Vector3 position = body.position();
    const float yaw = body.eulerAngles().y;
    const Engine::Vector3 moved = position - lastPosition_;
    const bool changed =
        !recorded_ || std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z) > kMovedMetres ||
        YawDifference(yaw, lastYaw_) > kTurnedDegrees;
    if (!changed) {
        return;
    }
    recorded_ = true;
    lastPosition_ = position;
    lastYaw_ = yaw;
    Engine::Trace::Record("player", "pose",
                          {{"position", Engine::Trace::Position(position)},
                           {"yaw", std::round(static_cast<double>(yaw) * 10.0) / 10.0},
                           {"standing", player->IsStanding()}});
}

}  // namespace Zundrel::Game::Player
