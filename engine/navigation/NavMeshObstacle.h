#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

enum class NavMeshObstacleShape { Box = 0, Capsule = 1 };

// A box or upright capsule that agents do not walk into: doors, crates, a stunned player. With carving
// on it also cuts its footprint (grown by the agent radius) out of the mesh, so paths go around it or
// fail; a carving obstacle that moves stops carving until it has stood still (carveOnlyStationary).
// Enabling and disabling the component adds and removes it.
class NavMeshObstacle : public Component {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0.0f};  // in the object's local space
    Vector3 size{1.0f};    // box
    float radius = 0.5f;   // capsule
    float height = 2.0f;   // capsule
    bool carving = false;
    bool carveOnlyStationary = true;
    float carvingMoveThreshold = 0.1f;     // metres moved before the carve is redone
    float carvingTimeToStationary = 0.5f;  // seconds still before a moved obstacle carves again

    // The obstacle in world space: a box turned about the vertical axis only (other turns give its
    // bounding box), or a vertical cylinder standing on `center - halfExtents.y`.
    struct WorldShape {
        NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
        Vector3 center{0.0f};
        Vector3 halfExtents{0.5f};  // cylinder: (radius, half height, radius)
        float yawRadians = 0.0f;
    };
    WorldShape ComputeWorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shape", &NavMeshObstacle::shape);
        f.Field("center", &NavMeshObstacle::center);
        f.Field("size", &NavMeshObstacle::size);
        f.Field("radius", &NavMeshObstacle::radius);
        f.Field("height", &NavMeshObstacle::height);
        f.Field("carving", &NavMeshObstacle::carving);
        f.Field("carveOnlyStationary", &NavMeshObstacle::carveOnlyStationary);
        f.Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold);
        f.Field("carvingTimeToStationary", &NavMeshObstacle::carvingTimeToStationary);
    }
};

}  // namespace Zundrel::Engine
