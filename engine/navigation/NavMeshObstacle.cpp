/*
 * Turns the obstacle's local box or capsule fields into a world-space shape, and adds or removes
 * it from the world's NavMesh as the component is enabled or disabled. Without a NavMesh in the
 * world, both hooks do nothing.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

namespace Zundrel::Engine {

NavMeshObstacle::WorldShape NavMeshObstacle::ComputeWorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    const Quaternion rotation = t.rotation();
    WorldShape out;
    out.shape = shape;
    out.center = t.TransformPoint(center);
    if (shape == NavMeshObstacleShape::Capsule) {
        const float r = std::abs(radius) * std::max(scale.x, scale.z);
        // The full height never drops below the diameter: at scale 1, radius 0.5 with height 0.4
        // gives a half height of 0.5.
        const float half = std::max(std::abs(height) * scale.y, 2.0f * r) * 0.5f;
        out.halfExtents = {r, half, r};
        return out;
    }
    const Vector3 half = glm::abs(size) * scale * 0.5f;
    const Vector3 up = rotation * Math::kUp;
    if (up.y > 0.9999f) {
        const Vector3 forward = rotation * Math::kForward;
        out.yawRadians = std::atan2(forward.x, forward.z);
        out.halfExtents = half;
    } else {
        // Tilted: carve its bounding box.
        const glm::mat3 m = glm::mat3_cast(rotation);
        // m[k][i] is the world i component of local axis k, so each sum is the turned box's reach
        // along one world axis. Yaw stays 0.
        for (int i = 0; i < 3; ++i) {
            out.halfExtents[i] =
                std::abs(m[0][i]) * half.x + std::abs(m[1][i]) * half.y + std::abs(m[2][i]) * half.z;
        }
    }
    return out;
}

void NavMeshObstacle::OnEnable() {
    if (NavMesh* mesh = world().Get<NavMesh>()) {
        mesh->Register(*this);
    }
}

void NavMeshObstacle::OnDisable() {
    if (NavMesh* mesh = world().Get<NavMesh>()) {
        mesh->Unregister(*this);
    }
}

}  // namespace Zundrel::Engine
