/*
 * Draws a line along the navmesh from the player's feet to a target. ShowPath stores the target
 * and marks it for resampling when it has moved far enough; Draw then finds a reachable point near
 * it and computes a fresh path on each call. The sampled point is kept between calls, also while
 * the line is hidden, because sampling takes many queries.
 */
#include "game/hints/radar/DrawNavmeshPath.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Hints {

namespace {

Engine::NavMeshQueryFilter FilterOf(int areaMask, int agent, int cost) {
    Engine::NavMeshQueryFilter filter;
    // The cast keeps the bits, so a mask of -1 becomes 0xFFFFFFFF and allows every area.
    filter.areaMask = static_cast<uint32_t>(areaMask);
    filter.agentTypeID = agent;
    filter.SetAllAreaCosts(static_cast<float>(cost));
    return filter;
}

// A point inside the unit sphere from the ambient source: the path is only a picture of the way, so its
// sampling must not shift the draws that the game's own play depends on.
Engine::Vector3 AmbientInsideUnitSphere() {
    while (true) {
        const Engine::Vector3 v{Engine::Random::AmbientRange(-1.0f, 1.0f),
                                Engine::Random::AmbientRange(-1.0f, 1.0f),
                                Engine::Random::AmbientRange(-1.0f, 1.0f)};
        // Draws come from a cube and those outside the sphere are rejected: (0.9, 0.9, 0) gives
        // 1.62 and is drawn again, (0.5, 0.5, 0.5) gives 0.75 and is kept.
        if (glm::dot(v, v) <= 1.0f) {
            return v;
        }
    }
}

}  // namespace

void DrawNavmeshPath::Start() {
    SetLineActive(false);
}

void DrawNavmeshPath::SetLineActive(bool active) {
    if (lineRenderer) {
        lineRenderer->gameObject().SetActive(active);
    }
}

void DrawNavmeshPath::ShowPath(Engine::Vector3 target) {
    // Distance is measured from the stored target, not from the previous call, so slow drift adds
    // up: steps of 0.4 thresholds trigger on the third, at 1.2.
    if (!hasTarget_ || glm::distance(target, targetPosition_) > kTargetMoveToResample) {
        targetPosition_ = target;
        hasTarget_ = true;
        needRecalculate_ = true;
    }
    Draw();
}

void DrawNavmeshPath::HidePath() {
    SetLineActive(false);
}

std::optional<Engine::Vector3> DrawNavmeshPath::ReachablePointNear(Engine::Vector3 target) const {
    const Engine::NavMesh* mesh = world().Get<Engine::NavMesh>();
    if (mesh == nullptr) {
        return std::nullopt;
    }
    const Engine::NavMeshQueryFilter filter = FilterOf(areaMaskToCheck, agentToCheck, areaCostToCheck);
    std::optional<Engine::Vector3> best;
    for (int i = 0; i < kSamples; ++i) {
        const Engine::Vector3 probe = target + 2.0f * AmbientInsideUnitSphere();
        std::optional<Engine::NavMeshHit> hit = mesh->SamplePosition(probe, kSampleRadius, filter);
        // Compares with the target and not the probe, which may lie up to 2 units away from it.
        if (hit && (!best || glm::distance(hit->position, target) < glm::distance(*best, target))) {
            best = hit->position;
        }
    }
    return best;
}

void DrawNavmeshPath::Draw() {
    if (needRecalculate_) {
        lastCalculatePos_ = ReachablePointNear(targetPosition_);
        // Cleared even when nothing was found, so an empty result also stands until the target
        // moves.
        needRecalculate_ = false;
    }
    // No reachable point: hide the line rather than lead the player to the world's origin.
    if (!lastCalculatePos_) {
        points_.clear();
        SetLineActive(false);
        return;
    }
    SetLineActive(true);
    const Engine::NavMesh* mesh = world().Get<Engine::NavMesh>();
    IA::ITarget* target = player != nullptr ? player->TargetBehaviour() : nullptr;
    Engine::Transform* feet = target != nullptr ? target->FeetPosition() : nullptr;
    // Cleared first, so that without a mesh or feet no corners of the previous path are drawn.
    path_.Clear();
    if (mesh != nullptr && feet != nullptr) {
        mesh->CalculatePath(feet->position(), *lastCalculatePos_,
                            FilterOf(areaMaskToCheck, agentToCheck, areaCostToCheck), path_);
    }
    points_.clear();
    for (const Engine::Vector3& corner : path_.corners) {
        points_.push_back(corner + Engine::Vector3{0.0f, floorYDistance, 0.0f});
    }
    // An empty path has no last corner to read. Otherwise a corner at height 2.0 with a
    // floorYDistance of 0.1 gives 2.1.
    const float endHeight = path_.corners.empty() ? 0.0f : path_.corners.back().y + floorYDistance;
    // Ends the line at the target's own x and z, since the reachable point may lie beside it.
    points_.push_back(Engine::Vector3{targetPosition_.x, endHeight, targetPosition_.z});
    if (lineRenderer) {
        lineRenderer->SetPositions(points_);
    }
}

}  // namespace Zundrel::Game::Hints
