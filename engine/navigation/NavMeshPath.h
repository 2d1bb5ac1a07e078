#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Zundrel::Engine {

class NavMesh;
class NavMeshAgent;
class OffMeshLink;

enum class NavMeshPathStatus {
    Complete,  // reaches the target
    Partial,   // ends at the reachable point nearest the target
    Invalid,   // no path: start or target off the mesh, no mesh, wrong agent type
};

// A computed path: its corners from the start (on the mesh) to the end, and whether it reaches the target.
// Reusing one path object for repeated queries reuses its storage.
class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vector3> corners;

    void Clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
        polygons_.clear();
    }
    // Sum of the straight legs between corners.
    float Length() const;

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    std::vector<uint32_t> polygons_;  // the polygon corridor, so an agent can follow this exact path
    Vector3 target_{0.0f};            // where the corridor ends (the corners' last point)
    uint64_t meshStamp_ = 0;          // the build the polygons belong to
};

// A point found on the mesh.
struct NavMeshHit {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};  // edge queries: from the edge toward the query point; raycasts: the wall's normal
    float distance = 0.0f;
    int area = -1;  // area of the polygon at position
};

enum class NavMeshRaycastStatus {
    Clear,    // the ray reached its end on the mesh
    Blocked,  // stopped at an edge of the walkable surface: hit says where
    Invalid,  // the start is not on the mesh
};

struct NavMeshRaycastResult {
    NavMeshRaycastStatus status = NavMeshRaycastStatus::Invalid;
    NavMeshHit hit;  // the end point (Clear) or the blocking edge point (Blocked)
};

enum class OffMeshLinkType { Manual, DropDown, JumpAcross };

// The link an agent is crossing or waiting at.
struct OffMeshLinkData {
    bool valid = false;
    Vector3 startPos{0.0f};  // the end the agent entered from
    Vector3 endPos{0.0f};    // the end it leaves at
    Ref<OffMeshLink> offMeshLink;
    int area = -1;
    OffMeshLinkType linkType = OffMeshLinkType::Manual;
};

}  // namespace Zundrel::Engine
