/*
 * Steers an object along a corridor of Detour polygons. Update first places the agent on the
 * current mesh build, takes in outside moves of the object and rechecks the path after a mesh
 * change; then it walks the path or crosses a link, turns, and writes the transform. position_ and
 * the corridor must stay in step, so code that moves one resets or reads back the other, except on
 * a link, where the corridor already stands at the far end. Planning needs a placed agent, since
 * it starts from the corridor's first polygon.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInternal.h"

namespace Zundrel::Engine {

namespace {

// Sizes both the corridor and the search buffer, so what findPath returns fits when Plan hands it
// to setCorridor.
constexpr int kMaxCorridor = 2048;
constexpr int kMaxCorners = 64;
constexpr float kReached = 1.0e-3f;  // metres: a corner this close counts as reached

// One buffer shared by all agents: each Plan overwrites it, so its contents count only until the
// corridor has copied them, and plans must not run at the same time.
std::vector<dtPolyRef>& PlanBuffer() {
    static std::vector<dtPolyRef> buffer(kMaxCorridor);
    return buffer;
}

// Moves by at most step and never past the target: from 3.0 toward 3.5 with step 0.8 gives 3.5,
// from 5.0 gives 4.2. The step must not be negative.
float Approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(kMaxCorridor);
    // SetAreaCost stores at least 1, so a negative entry can't be mistaken for a cost that was
    // set.
    areaCosts_.fill(-1.0f);
    corners_.reserve(kMaxCorners);
    cornerFlags_.reserve(kMaxCorners);
    cornerPolygons_.reserve(kMaxCorners);
}

// Defined here because the header only forward-declares dtPathCorridor, and unique_ptr needs the
// complete type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

NavMesh* NavMeshAgent::Mesh() const {
    return world().Get<NavMesh>();
}

// Compares with the last text only, so two different failures that alternate are both logged each
// time. A successful Plan forgets the text, and the same failure is then reported again.
void NavMeshAgent::Fail(const std::string& what) const {
    if (what != lastFailure_) {
        lastFailure_ = what;
        Log::Warning("NavMeshAgent '" + gameObject().name + "': " + what);
    }
}

// Built afresh for each query, so a changed areaMask or area cost takes effect at the next one.
// The agent's own costs replace those of the mesh.
NavMeshQueryFilter NavMeshAgent::QueryFilter(const NavMesh& mesh) const {
    NavMeshQueryFilter filter = mesh.MakeFilter(areaMask);
    filter.agentTypeID = agentTypeID;
    for (size_t a = 0; a < areaCosts_.size(); ++a) {
        if (areaCosts_[a] >= 0.0f) {
            filter.areaCosts[a] = areaCosts_[a];
        }
    }
    return filter;
}

float NavMeshAgent::GetAreaCost(int area) const {
    if (area < 0 || area >= kNavAreaCount) {
        return 1.0f;
    }
    const float own = areaCosts_[static_cast<size_t>(area)];
    if (own >= 0.0f) {
        return own;
    }
    const NavMesh* mesh = Mesh();
    return mesh != nullptr ? mesh->GetAreaCost(area) : 1.0f;
}

void NavMeshAgent::SetAreaCost(int area, float cost) {
    if (area >= 0 && area < kNavAreaCount) {
        // A cost of 0.2 is stored as 1: Detour's search estimates the rest of the way by straight
        // distance, which would be too high for cheaper areas. The current path is not planned
        // again here.
        areaCosts_[static_cast<size_t>(area)] = std::max(1.0f, cost);
    }
}

// --- placement

bool NavMeshAgent::PlaceAt(NavMesh& mesh, const Vector3& p, bool logFailure) {
    // Cleared first so that each early return leaves the agent unplaced. position_ and placedOn_
    // keep their old values, which lets EnsurePlaced try again from the last position.
    placed_ = false;
    if (!mesh.isBuilt()) {
        return false;
    }
    if (agentTypeID != mesh.settings().build.agentTypeID) {
        if (logFailure) {
            Fail("no navigation mesh is built for agent type " + std::to_string(agentTypeID));
        }
        return false;
    }
    dtQueryFilter filter;
    mesh.ToDetourFilter(QueryFilter(mesh), filter);
    Vector3 nearest{0.0f};
    const dtPolyRef ref = mesh.FindNearestPolygon(p, mesh.queryExtents(), filter, nearest);
    if (ref == 0) {
        if (logFailure && !placementLogged_) {
            // The text contains the point, so Fail alone would log again for every new position of
            // a moving object.
            placementLogged_ = true;
            Fail("is not on the navigation mesh at " + DescribePoint(p) + "; it stays where it is");
        }
        return false;
    }
    placementLogged_ = false;
    // The corridor now holds a single polygon, but hasPath_ is untouched: a caller that had a path
    // must Plan again or call ClearPath.
    corridor_->reset(ref, Ptr(nearest));
    position_ = nearest;
    placed_ = true;
    placedOn_ = &mesh;
    placedStamp_ = mesh.buildStamp();
    seenVersion_ = mesh.version();
    onLink_ = false;
    link_ = OffMeshLinkData{};
    // The baseline for FollowExternalMove; with an older value the next Update would take the
    // difference for an outside move.
    lastWritten_ = transform().position();
    return true;
}

bool NavMeshAgent::EnsurePlaced(NavMesh& mesh) {
    if (!mesh.isBuilt()) {
        placed_ = false;
        return false;
    }
    // Only another mesh or build stamp forces a new placement, as the corridor's polygon
    // references belong to that build. A changed version() is left to CheckPath.
    if (placed_ && placedOn_ == &mesh && placedStamp_ == mesh.buildStamp()) {
        return true;
    }
    // A new mesh (or a rebuild): start again from where the agent was, keeping its destination.
    const bool wasPlaced = placed_ || placedOn_ != nullptr;
    const bool hadPath = hasPath_;
    // Once placed, the simulated position counts, since the object may be elsewhere while
    // updatePosition_ is off. Otherwise the search starts below the object's origin: height 1.0
    // with baseOffset 0.5 searches from 0.5.
    const Vector3 from = wasPlaced ? position_ : transform().position() - Vector3(0.0f, baseOffset, 0.0f);
    if (!PlaceAt(mesh, from, true)) {
        ClearPath();
        return false;
    }
    if (hadPath && !Plan(mesh, destination_)) {
        ClearPath();
    }
    return true;
}

bool NavMeshAgent::isOnNavMesh() {
    NavMesh* mesh = Mesh();
    return isActiveAndEnabled() && mesh != nullptr && EnsurePlaced(*mesh);
}

void NavMeshAgent::OnEnable() {
    // Allows one more log line after enabling, though Fail still drops a text equal to the last
    // one.
    placementLogged_ = false;
}

void NavMeshAgent::OnDisable() {
    ClearPath();
    placed_ = false;
    // Forgetting the mesh makes the next placement start from the object, which may have been
    // moved meanwhile, and not from the old position_.
    placedOn_ = nullptr;
    onLink_ = false;
    link_ = OffMeshLinkData{};
}

// --- paths

void NavMeshAgent::ClearPath() {
    hasPath_ = false;
    pathPending_ = false;
    pathStatus_ = NavMeshPathStatus::Invalid;
    remainingDistance_ = 0.0f;
    corners_.clear();
    cornerFlags_.clear();
    cornerPolygons_.clear();
    velocity_ = Vector3(0.0f);
    currentSpeed_ = 0.0f;
    steeringTarget_ = position_;
    // Shrinks the corridor to the agent's polygon, so Move and the next Plan still have a place to
    // start from.
    if (placed_ && corridor_->getPathCount() > 0) {
        corridor_->reset(corridor_->getFirstPoly(), Ptr(position_));
    }
}

// Snaps the target to the mesh, searches from the agent's polygon and loads the result into the
// corridor. On failure the path state is not cleared; the caller decides whether to call
// ClearPath.
bool NavMeshAgent::Plan(NavMesh& mesh, const Vector3& target) {
    dtQueryFilter filter;
    mesh.ToDetourFilter(QueryFilter(mesh), filter);
    dtNavMeshQuery* query = mesh.detourQuery();
    Vector3 end{0.0f};
    const dtPolyRef endRef = mesh.FindNearestPolygon(target, mesh.queryExtents(), filter, end);
    if (endRef == 0) {
        return false;
    }
    dtPolyRef startRef = corridor_->getFirstPoly();
    // The start polygon may have vanished or been excluded by the filter since the last step;
    // placing again finds one nearby and may shift position_.
    if (!query->isValidPolyRef(startRef, &filter)) {
        if (!PlaceAt(mesh, position_, true)) {
            return false;
        }
        startRef = corridor_->getFirstPoly();
    }
    std::vector<dtPolyRef>& polys = PlanBuffer();
    int count = 0;
    const dtStatus status = query->findPath(startRef, endRef, Ptr(position_), Ptr(end), &filter, polys.data(),
                                            &count, kMaxCorridor);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    // When the end can't be reached, findPath returns the way to the closest polygon it found:
    // with endRef 40 and a result of 7, 12, 31 the path is partial. A way cut off by the full
    // buffer counts as partial too.
    const bool partial = polys[static_cast<size_t>(count) - 1] != endRef;
    Vector3 pathEnd = end;
    if (partial) {
        // The corridor's target has to lie on its last polygon, so the end is pulled onto it.
        query->closestPointOnPoly(polys[static_cast<size_t>(count) - 1], Ptr(end), Ptr(pathEnd), nullptr);
    }
    // setCorridor sets just the target and the polygons, so the position has to be set by reset
    // beforehand.
    corridor_->reset(startRef, Ptr(position_));
    corridor_->setCorridor(Ptr(pathEnd), polys.data(), count);
    hasPath_ = true;
    pathPending_ = false;
    pathStatus_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    // The snapped end, even for a partial path, so that a later replan aims at the full
    // destination again.
    destination_ = end;
    seenVersion_ = mesh.version();
    lastFailure_.clear();
    RefreshCorners(mesh);
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMesh* mesh = Mesh();
    if (!isActiveAndEnabled()) {
        Fail("SetDestination on an agent that is not active and enabled");
        return false;
    }
    if (mesh == nullptr || !EnsurePlaced(*mesh)) {
        Fail("cannot set a destination: the agent is not on a navigation mesh");
        return false;
    }
    // Kept unsnapped for the plan FinishLink makes from the far side of a link.
    requestedDestination_ = target;
    if (onLink_) {
        // Planned from the far end once the link is crossed.
        pathPending_ = true;
        destination_ = target;
        return true;
    }
    if (!Plan(*mesh, target)) {
        ClearPath();
        Fail("destination " + DescribePoint(target) + " is not on the navigation mesh; the agent stops");
        return false;
    }
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    NavMesh* mesh = Mesh();
    if (!isActiveAndEnabled() || mesh == nullptr || !EnsurePlaced(*mesh)) {
        Fail("cannot take a path: the agent is not on a navigation mesh");
        return false;
    }
    // Polygon references mean something only within the build they came from, hence the stamp
    // comparison.
    if (path.status == NavMeshPathStatus::Invalid || path.polygons_.empty() ||
        path.meshStamp_ != mesh->buildStamp()) {
        Fail("cannot take a path that is invalid or was computed on another mesh build");
        return false;
    }
    if (onLink_) {
        requestedDestination_ = path.target_;
        destination_ = path.target_;
        pathPending_ = true;
        return true;
    }
    dtQueryFilter filter;
    mesh->ToDetourFilter(QueryFilter(*mesh), filter);
    const dtNavMeshQuery* query = mesh->detourQuery();
    // The path must start on the agent's polygon and still exist; otherwise plan to its end afresh.
    const dtPolyRef here = corridor_->getFirstPoly();
    // Drops the part already behind the agent: with polygons 3, 7, 12, 20 and the agent on 12,
    // first is 2 and the corridor gets 12, 20. If the agent's polygon is not found, first stays at
    // the size and the path is planned afresh.
    size_t first = path.polygons_.size();
    for (size_t i = 0; i < path.polygons_.size(); ++i) {
        if (path.polygons_[i] == here) {
            first = i;
            break;
        }
    }
    bool valid = first < path.polygons_.size();
    for (size_t i = first; valid && i < path.polygons_.size(); ++i) {
        valid = query->isValidPolyRef(path.polygons_[i], &filter);
    }
    if (!valid) {
        return Plan(*mesh, path.target_);
    }
    corridor_->reset(here, Ptr(position_));
    corridor_->setCorridor(Ptr(path.target_), path.polygons_.data() + first,
                           static_cast<int>(path.polygons_.size() - first));
    hasPath_ = true;
    pathPending_ = false;
    pathStatus_ = path.status;
    destination_ = path.target_;
    requestedDestination_ = path.target_;
    seenVersion_ = mesh->version();
    RefreshCorners(*mesh);
    return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    // Cleared before the checks, so a refused call doesn't leave an earlier result in path.
    path.Clear();
    NavMesh* mesh = Mesh();
    if (!isActiveAndEnabled() || mesh == nullptr || !EnsurePlaced(*mesh) || onLink_) {
        return false;
    }
    return mesh->CalculatePath(position_, target, QueryFilter(*mesh), path);
}

void NavMeshAgent::ResetPath() {
    ClearPath();
}

// The mesh changed: keep the agent on it and its path through what still exists.
void NavMeshAgent::CheckPath(NavMesh& mesh) {
    // Recorded before the outcome is known; otherwise a replan that fails would be repeated every
    // frame until the mesh changes again.
    seenVersion_ = mesh.version();
    if (onLink_) {
        return;  // checked once the link is crossed
    }
    dtQueryFilter filter;
    mesh.ToDetourFilter(QueryFilter(mesh), filter);
    const dtNavMeshQuery* query = mesh.detourQuery();
    const dtPolyRef here = corridor_->getFirstPoly();
    if (!query->isValidPolyRef(here, &filter)) {
        const bool hadPath = hasPath_;
        const Vector3 target = destination_;
        if (!PlaceAt(mesh, position_, true)) {
            ClearPath();
            return;
        }
        // Placing has reduced the corridor to one polygon, so the old path can't be resumed: it is
        // planned again or dropped.
        if (hadPath && !(autoRepath && Plan(mesh, target))) {
            ClearPath();
        }
        return;
    }
    if (!hasPath_) {
        return;
    }
    bool valid = true;
    const dtPolyRef* polys = corridor_->getPath();
    for (int i = 0; valid && i < corridor_->getPathCount(); ++i) {
        valid = query->isValidPolyRef(polys[i], &filter);
    }
    // A partial path may have become complete (a door opened), so it is planned again too.
    if (valid && pathStatus_ != NavMeshPathStatus::Partial) {
        return;
    }
    if (autoRepath && Plan(mesh, destination_)) {
        return;
    }
    if (!valid) {
        // Cuts the corridor where it breaks, so the agent walks as far as the path still exists.
        // Marking it partial makes the next mesh change try a new plan.
        corridor_->trimInvalidPath(here, Ptr(position_), mesh.detourQuery(), &filter);
        pathStatus_ = NavMeshPathStatus::Partial;
    }
}

void NavMeshAgent::RefreshCorners(NavMesh& mesh) {
    const int pathCount = corridor_->getPathCount();
    // Detour writes straight into these arrays, so they are grown to full size first and cut to
    // the real count afterwards. The reserve in the constructor keeps this from allocating.
    corners_.resize(kMaxCorners);
    cornerFlags_.resize(kMaxCorners);
    cornerPolygons_.resize(kMaxCorners);
    int count = 0;
    const dtStatus status = pathCount == 0 ? DT_FAILURE
                                           : mesh.detourQuery()->findStraightPath(
                                                 Ptr(position_), corridor_->getTarget(), corridor_->getPath(),
                                                 pathCount, Ptr(corners_[0]), cornerFlags_.data(),
                                                 cornerPolygons_.data(), &count, kMaxCorners);
    if (dtStatusFailed(status)) {
        count = 0;
    }
    corners_.resize(static_cast<size_t>(count));
    cornerFlags_.resize(static_cast<size_t>(count));
    cornerPolygons_.resize(static_cast<size_t>(count));
    // The first corner is the agent itself, so corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7
    // remaining and (3,0,0) as the steering target.
    float remaining = 0.0f;
    for (size_t i = 1; i < corners_.size(); ++i) {
        remaining += glm::distance(corners_[i - 1], corners_[i]);
    }
    // With more corners than fit, the rest counts as one straight line, so the distance is then a
    // lower bound.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL) && !corners_.empty()) {
        remaining += glm::distance(corners_.back(), ToVector(corridor_->getTarget()));
    }
    remainingDistance_ = remaining;
    steeringTarget_ = corners_.size() > 1 ? corners_[1] : position_;
}

// --- motion

void NavMeshAgent::FollowPath(NavMesh& mesh, float dt) {
    RefreshCorners(mesh);
    if (corners_.size() < 2) {
        velocity_ = Vector3(0.0f);
        currentSpeed_ = 0.0f;
        return;
    }
    // Where the agent has to stop: the start of a link it must not cross itself, or the path end less the
    // stopping distance.
    float toStop = 0.0f;
    bool stopAtLink = false;
    bool linkAhead = false;
    for (size_t i = 1; i < corners_.size(); ++i) {
        toStop += glm::distance(corners_[i - 1], corners_[i]);
        if ((cornerFlags_[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) {
            linkAhead = true;
            stopAtLink = !autoTraverseOffMeshLink;
            break;
        }
    }
    if (!linkAhead) {
        // With 7 m remaining and a stopping distance of 2 this is 5; it goes negative when the
        // agent is already inside the stopping distance.
        toStop = remainingDistance_ - stoppingDistance;
    }
    if ((cornerFlags_[1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 &&
        glm::distance(position_, corners_[1]) <= kReached) {
        velocity_ = Vector3(0.0f);
        EnterLink(mesh, cornerPolygons_[1]);
        return;
    }
    // Arrived. The path is kept, so hasPath() stays true.
    if (!linkAhead && toStop <= kReached) {
        velocity_ = Vector3(0.0f);
        currentSpeed_ = 0.0f;
        return;
    }
    const bool brake = (autoBraking && !linkAhead) || stopAtLink;
    float desired = isStopped ? 0.0f : std::max(0.0f, speed);
    if (brake) {
        // The highest speed from which the agent can still stop in time, v = sqrt(2as): with
        // acceleration 8, 1 m left allows 4 m/s and 0.25 m allows 2 m/s. At speed 3.5, braking
        // starts about 0.77 m before the stop.
        desired = std::min(desired, std::sqrt(2.0f * std::max(acceleration, 0.01f) * std::max(toStop, 0.0f)));
    }
    currentSpeed_ = Approach(currentSpeed_, desired, std::max(acceleration, 0.0f) * dt);
    float budget = currentSpeed_ * dt;
    // Keeps one step from running past the stopping point, even without autoBraking. A link to be
    // crossed automatically needs no cap, because reaching it ends the loop.
    if (!linkAhead || stopAtLink) {
        budget = std::min(budget, std::max(toStop, 0.0f));
    }

    dtQueryFilter filter;
    mesh.ToDetourFilter(QueryFilter(mesh), filter);
    dtNavMeshQuery* query = mesh.detourQuery();
    const Vector3 start = position_;
    Vector3 pos = position_;
    // One frame may pass several corners: with a budget of 0.5 and a corner 0.2 away, 0.3 is left
    // for the next leg.
    for (size_t i = 1; i < corners_.size() && budget > 1.0e-6f; ++i) {
        const Vector3 corner = corners_[i];
        const float d = glm::distance(pos, corner);
        const bool reaches = d <= budget;
        // The division is reached only when d exceeds the budget, which is positive here, so d
        // can't be zero.
        Vector3 next = reaches ? corner : pos + (corner - pos) * (budget / d);
        const float free = mesh.ObstacleFreeFraction(pos, next, radius, height);
        const bool blocked = free < 1.0f;
        if (blocked) {
            next = pos + (next - pos) * free;
        }
        corridor_->movePosition(Ptr(next), query, &filter);
        const Vector3 moved = ToVector(corridor_->getPos());
        // Height is left out, since the surface may rise or dip between corners. A sideways
        // difference over 1 cm means a mesh edge held the agent back.
        const bool offCourse = glm::distance(Vector2(moved.x, moved.z), Vector2(next.x, next.z)) > 0.01f;
        budget -= glm::distance(pos, moved);
        pos = moved;
        if (blocked || offCourse) {
            currentSpeed_ = 0.0f;
            break;
        }
        if (!reaches) {
            break;
        }
        if ((cornerFlags_[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) {
            // Stored before EnterLink, which plans again from position_ if the corridor has lost
            // the link. The rest of the budget is dropped.
            position_ = pos;
            velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3(0.0f);
            EnterLink(mesh, cornerPolygons_[i]);
            return;
        }
    }
    // Taken from the distance really covered, so a blocked agent reports its true velocity and
    // Turn faces the actual movement.
    velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3(0.0f);
    position_ = pos;
    RefreshCorners(mesh);
}

bool NavMeshAgent::EnterLink(NavMesh& mesh, uint32_t linkPolygon) {
    dtPolyRef refs[2] = {0, 0};
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    // Moves the corridor over the link right away, so its position is the far end while the agent
    // is still crossing; FinishLink picks it up there.
    if (!corridor_->moveOverOffmeshConnection(linkPolygon, refs, Ptr(start), Ptr(end), mesh.detourQuery())) {
        // The corridor lost the link (the mesh changed under it): plan again.
        if (!Plan(mesh, destination_)) {
            ClearPath();
        }
        return false;
    }
    onLink_ = true;
    linkProgress_ = 0.0f;
    link_ = OffMeshLinkData{};
    link_.valid = true;
    link_.startPos = start;
    link_.endPos = end;
    if (const NavMesh::LinkInfo* info = mesh.LinkOfPolygon(linkPolygon)) {
        link_.offMeshLink = info->link;
        link_.area = info->area;
    } else {
        link_.area = mesh.AreaOfPolygon(linkPolygon);
    }
    position_ = start;
    if (!autoTraverseOffMeshLink) {
        velocity_ = Vector3(0.0f);
        currentSpeed_ = 0.0f;
    }
    steeringTarget_ = end;
    return true;
}

void NavMeshAgent::CrossLink(float dt) {
    if (!autoTraverseOffMeshLink) {
        velocity_ = Vector3(0.0f);
        return;  // the game crosses it and calls CompleteOffMeshLink
    }
    const float length = glm::distance(link_.startPos, link_.endPos);
    // Uses the full speed with no acceleration: on a 4 m link at speed 3.5, a 0.02 s frame adds
    // 0.07 m, or 1.75% of the way.
    linkProgress_ += std::max(speed, 0.0f) * dt;
    // Must come before the division below, which a link of almost no length would upset.
    if (linkProgress_ >= length || length <= kReached) {
        FinishLink();
        return;
    }
    const Vector3 before = position_;
    position_ = link_.startPos + (link_.endPos - link_.startPos) * (linkProgress_ / length);
    velocity_ = dt > 0.0f ? (position_ - before) / dt : Vector3(0.0f);
}

void NavMeshAgent::FinishLink() {
    if (!onLink_) {
        return;
    }
    // Cleared before the path work below, because CheckPath returns early while the agent is on a
    // link.
    onLink_ = false;
    link_ = OffMeshLinkData{};
    position_ = ToVector(corridor_->getPos());
    currentSpeed_ = autoTraverseOffMeshLink ? currentSpeed_ : 0.0f;
    velocity_ = Vector3(0.0f);
    NavMesh* mesh = Mesh();
    if (mesh != nullptr && mesh->isBuilt()) {
        // A waiting destination replaces the old path, so checking that path first would be wasted
        // work.
        if (pathPending_) {
            if (!Plan(*mesh, requestedDestination_)) {
                ClearPath();
                Fail("destination " + DescribePoint(requestedDestination_) +
                     " is not on the navigation mesh");
            }
        } else if (mesh->version() != seenVersion_) {
            CheckPath(*mesh);
        }
        if (hasPath_) {
            RefreshCorners(*mesh);
        }
    }
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!onLink_) {
        return;
    }
    FinishLink();
    // Written at once, so the game finds the object at the far end without waiting for the next
    // Update.
    WriteTransform();
}

// Doesn't move the agent itself. On a path the next Update takes the direction from the corners
// again and just carries on from this speed; without a path it resets both to zero.
void NavMeshAgent::SetVelocity(const Vector3& v) {
    velocity_ = v;
    currentSpeed_ = glm::length(v);
}

void NavMeshAgent::Move(const Vector3& offset) {
    NavMesh* mesh = Mesh();
    if (!isActiveAndEnabled() || mesh == nullptr || !EnsurePlaced(*mesh) || onLink_) {
        return;
    }
    dtQueryFilter filter;
    mesh->ToDetourFilter(QueryFilter(*mesh), filter);
    Vector3 next = position_ + offset;
    // A long move would let the surface search find a way round a wall: stop it at the first edge.
    float t = 1.0f;
    float normal[3];
    int visited = 0;
    mesh->detourQuery()->raycast(corridor_->getFirstPoly(), Ptr(position_), Ptr(next), &filter, &t, normal,
                                 nullptr, &visited, 0);
    const float length = glm::length(offset);
    // Stops 1 mm short of the edge: a 2 m offset hitting at t = 0.5 gives 0.5 - 0.0005 = 0.4995.
    // Detour reports a t above 1 when nothing is hit.
    float free = t < 1.0f ? std::max(0.0f, t - (length > 0.0f ? 1.0e-3f / length : 0.0f)) : 1.0f;
    free = std::min(free, mesh->ObstacleFreeFraction(position_, next, radius, height));
    next = position_ + (next - position_) * free;
    corridor_->movePosition(Ptr(next), mesh->detourQuery(), &filter);
    // Read back from the corridor, which keeps the point on the surface and may not end exactly at
    // next.
    position_ = ToVector(corridor_->getPos());
    if (hasPath_) {
        RefreshCorners(*mesh);
    }
    WriteTransform();
}

bool NavMeshAgent::Warp(const Vector3& p) {
    NavMesh* mesh = Mesh();
    if (!isActiveAndEnabled() || mesh == nullptr || !mesh->isBuilt()) {
        Fail("cannot warp: the agent is not active or there is no navigation mesh");
        return false;
    }
    // Doesn't require the agent to be placed already, so one standing off the mesh can be warped
    // onto it.
    if (!PlaceAt(*mesh, p, false)) {
        Fail("cannot warp to " + DescribePoint(p) + ": no navigation mesh near it");
        return false;
    }
    // After PlaceAt, so that the steering target is reset to the new position and not the old one.
    ClearPath();
    WriteTransform();
    return true;
}

void NavMeshAgent::SetUpdatePosition(bool value) {
    const bool switchedOn = value && !updatePosition_;
    updatePosition_ = value;
    if (switchedOn && placed_) {
        WriteTransform();
    }
}

void NavMeshAgent::WriteTransform() {
    if (!updatePosition_ || !placed_) {
        return;
    }
    transform().SetPosition(position_ + Vector3(0.0f, baseOffset, 0.0f));
    // Read back, not copied, so that FollowExternalMove compares with what the transform really
    // reports, rounding included.
    lastWritten_ = transform().position();
}

// Someone else moved the object (a tween, a script) while the agent drives it: the agent goes along.
void NavMeshAgent::FollowExternalMove(NavMesh& mesh) {
    // With updatePosition_ off the object is free to be elsewhere, and on a link the game may be
    // moving it across.
    if (!updatePosition_ || onLink_) {
        return;
    }
    const Vector3 now = transform().position();
    if (glm::distance(now, lastWritten_) <= 1.0e-4f) {
        return;
    }
    const bool hadPath = hasPath_;
    const Vector3 target = destination_;
    if (!PlaceAt(mesh, now - Vector3(0.0f, baseOffset, 0.0f), true)) {
        ClearPath();
        return;
    }
    if (hadPath && !Plan(mesh, target)) {
        ClearPath();
    }
}

void NavMeshAgent::Turn(float dt) {
    if (!updateRotation || onLink_ || dt <= 0.0f) {
        return;
    }
    // Height is dropped so that the object stays upright on slopes.
    const Vector3 flat{velocity_.x, 0.0f, velocity_.z};
    if (glm::length(flat) < 1.0e-3f) {
        return;
    }
    const Quaternion current = transform().rotation();
    const Quaternion target = Math::LookRotation(glm::normalize(flat));
    // The absolute value is needed because q and -q are the same rotation, and the cap keeps
    // rounding above 1 from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, target)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    const float maxTurn = std::max(angularSpeed, 0.0f) * dt;
    if (angle <= maxTurn || angle <= 1.0e-4f) {
        transform().SetRotation(target);
    } else {
        // For a 90 degree turn at 120 degrees per second, a 0.02 s frame allows 2.4 degrees, a
        // slerp fraction of about 0.027.
        transform().SetRotation(glm::slerp(current, target, maxTurn / angle));
    }
}

void NavMeshAgent::Update() {
    NavMesh* mesh = Mesh();
    if (mesh == nullptr || !EnsurePlaced(*mesh)) {
        return;
    }
    const float dt = world().clock.deltaTime;
    // Has to run before the path step, as WriteTransform at the end would otherwise overwrite the
    // outside move.
    FollowExternalMove(*mesh);
    // Following an outside move can take the agent off the mesh, and CheckPath below can do the
    // same, so placement is tested after each.
    if (!placed_) {
        return;
    }
    if (mesh->version() != seenVersion_) {
        CheckPath(*mesh);
        if (!placed_) {
            return;
        }
    }
    if (onLink_) {
        CrossLink(dt);
    } else if (hasPath_) {
        FollowPath(*mesh, dt);
    } else {
        velocity_ = Vector3(0.0f);
        currentSpeed_ = 0.0f;
        steeringTarget_ = position_;
    }
    Turn(dt);
    WriteTransform();
}

}  // namespace Zundrel::Engine
