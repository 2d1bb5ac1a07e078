#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMeshPath.h"

class dtPathCorridor;

namespace Zundrel::Engine {

class NavMesh;

// Walks its object over the world's navigation mesh to a destination: plans a path, follows its corners
// at `speed` with `acceleration`, brakes into the stopping distance, turns the object toward where it
// goes, and stops at off-mesh links (ladders, teleports) for the game to cross them, or crosses them in
// a straight line itself. Moves are clamped to the mesh surface, so it never leaves it or passes
// through walls, and it does not walk into NavMeshObstacles. It moves in Update by game time.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // --- editor settings
    int agentTypeID = 0;
    float baseOffset = 0.0f;        // height of the object's origin above the mesh
    float speed = 3.5f;             // metres per second at full pace
    float angularSpeed = 120.0f;    // degrees per second the object turns
    float acceleration = 8.0f;      // metres per second squared, speeding up and braking
    float stoppingDistance = 0.0f;  // stop this far (along the path) before the destination
    bool autoBraking = true;        // slow down to stop at the destination rather than overshoot into it
    bool autoTraverseOffMeshLink = true;
    bool autoRepath = true;  // plan again when the mesh under the path changes
    bool updateRotation = true;
    bool isStopped = false;  // hold still (braking) while keeping the path
    float radius = 0.5f;
    float height = 2.0f;
    int avoidancePriority = 50;  // kept for the game; agents do not steer around each other
    uint32_t areaMask = kNavAllAreas;

    // --- destination and path
    // Plans a path to the point on the mesh nearest target; false (with a log line) when the agent is
    // not on the mesh or target is not near it.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    // Follows a path computed earlier (NavMesh or CalculatePath); false when it is invalid or stale.
    bool SetPath(const NavMeshPath& path);
    // A path from the agent to target, without following it; true when complete or partial.
    bool CalculatePath(const Vector3& target, NavMeshPath& path);
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return pathPending_; }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // Along the path, from the agent to its end.
    float remainingDistance() const { return remainingDistance_; }
    // The next corner the agent heads for (its own position without a path).
    Vector3 steeringTarget() const { return steeringTarget_; }
    // The corners still ahead, the agent's position first.
    const std::vector<Vector3>& pathCorners() const { return corners_; }

    // --- motion
    Vector3 velocity() const { return velocity_; }
    // Overrides the velocity; zero stops the agent at once.
    void SetVelocity(const Vector3& v);
    // The simulated position on the mesh (the object follows it while updatePosition is on).
    Vector3 nextPosition() const { return position_; }
    // Moves by an offset over the mesh surface (blocked by its edges), keeping the path.
    void Move(const Vector3& offset);
    // Places the agent at the mesh point nearest to p; false (logged) when there is none nearby.
    bool Warp(const Vector3& p);
    bool updatePosition() const { return updatePosition_; }
    // Switching it back on moves the object to the agent's simulated position.
    void SetUpdatePosition(bool value);
    // Placed on the mesh (placing it first when the mesh appeared since).
    bool isOnNavMesh();

    // --- off-mesh links
    bool isOnOffMeshLink() const { return onLink_; }
    const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
    // Finishes the link at once: the agent stands at its far end and walks on.
    void CompleteOffMeshLink();

    float GetAreaCost(int area) const;
    void SetAreaCost(int area, float cost);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("agentTypeID", &NavMeshAgent::agentTypeID);
        f.Field("baseOffset", &NavMeshAgent::baseOffset);
        f.Field("speed", &NavMeshAgent::speed);
        f.Field("angularSpeed", &NavMeshAgent::angularSpeed);
        f.Field("acceleration", &NavMeshAgent::acceleration);
        f.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
        f.Field("autoBraking", &NavMeshAgent::autoBraking);
        f.Field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink);
        f.Field("autoRepath", &NavMeshAgent::autoRepath);
        f.Field("updateRotation", &NavMeshAgent::updateRotation);
        f.Field("isStopped", &NavMeshAgent::isStopped);
        f.Field("radius", &NavMeshAgent::radius);
        f.Field("height", &NavMeshAgent::height);
        f.Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
        f.Field("areaMask", &NavMeshAgent::areaMask);
    }

private:
    NavMesh* Mesh() const;
    // Finds the mesh under the object when the agent is not placed yet (or the mesh was rebuilt).
    bool EnsurePlaced(NavMesh& mesh);
    bool PlaceAt(NavMesh& mesh, const Vector3& p, bool logFailure);
    NavMeshQueryFilter QueryFilter(const NavMesh& mesh) const;
    bool Plan(NavMesh& mesh, const Vector3& target);
    void CheckPath(NavMesh& mesh);
    void RefreshCorners(NavMesh& mesh);
    void FollowPath(NavMesh& mesh, float dt);
    void CrossLink(float dt);
    bool EnterLink(NavMesh& mesh, uint32_t linkPolygon);
    void Turn(float dt);
    void WriteTransform();
    void FollowExternalMove(NavMesh& mesh);
    void ClearPath();
    void FinishLink();
    void Fail(const std::string& what) const;

    std::unique_ptr<dtPathCorridor> corridor_;
    std::array<float, kNavAreaCount> areaCosts_;  // negative: the mesh's cost
    const NavMesh* placedOn_ = nullptr;           // the mesh the corridor belongs to
    uint64_t placedStamp_ = 0;                    // its build when placed
    uint64_t seenVersion_ = 0;                    // its tile version the path was checked against
    bool placed_ = false;
    bool placementLogged_ = false;     // one log line per failed placement, not one per frame
    mutable std::string lastFailure_;  // the last failure logged, so repeats stay quiet

    Vector3 position_{0.0f};     // on the mesh
    Vector3 lastWritten_{0.0f};  // object position we last set, to notice moves made by others
    Vector3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
    Vector3 destination_{0.0f};
    Vector3 requestedDestination_{0.0f};
    bool hasPath_ = false;
    bool pathPending_ = false;  // a destination waits for the link being crossed
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::Invalid;
    float remainingDistance_ = 0.0f;
    Vector3 steeringTarget_{0.0f};
    bool updatePosition_ = true;

    std::vector<Vector3> corners_;  // ahead of the agent, from its position
    std::vector<unsigned char> cornerFlags_;
    std::vector<uint32_t> cornerPolygons_;

    bool onLink_ = false;
    bool linkCrossed_ = false;  // auto traversal reached the far end
    float linkProgress_ = 0.0f;
    OffMeshLinkData link_;
};

}  // namespace Zundrel::Engine
