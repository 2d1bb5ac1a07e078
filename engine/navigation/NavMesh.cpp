/*
 * Answers path, nearest-point, ray and edge queries on a Detour navigation mesh and keeps the
 * tables that map areas to Detour's flags and costs. A query turns its filter into a Detour
 * filter, snaps its start to the nearest allowed polygon, runs the Detour search and copies the
 * result into engine types. Without a mesh, queries return an empty or failed result. Path and ray
 * queries are const but write to the same scratch buffers, so they must not run at the same time
 * on one mesh.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshInternal.h"

namespace Zundrel::Engine {

namespace {

// Capacities of the scratch buffers, passed to Detour as limits. A path that needs more polygons
// or corners is cut short and reported as partial.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 256;
constexpr int kFirstLinkCostArea = kNavAreaCount;  // Detour areas from here carry one link's own cost

// Collects the polygon nearest to a point by true distance (Detour's own nearest search favours
// polygons under the point, which is not what "within maxDistance" means).
class NearestPolygon final : public dtPolyQuery {
public:
    // Only the pointer to the centre is kept, so the point must outlive the collector.
    NearestPolygon(const dtNavMeshQuery& query, const float* center) : query_(query), center_(center) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            bool over = false;
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, &over))) {
                continue;
            }
            const float d = dtVdistSqr(center_, closest);
            // The strict comparison keeps the first polygon found when several are equally near,
            // as on a shared edge. If none qualifies, best stays 0, Detour's null reference.
            if (d < bestDistance) {
                bestDistance = d;
                best = refs[i];
                dtVcopy(point, closest);
            }
        }
    }
    dtPolyRef best = 0;
    float bestDistance = FLT_MAX;
    float point[3] = {0.0f, 0.0f, 0.0f};

private:
    const dtNavMeshQuery& query_;
    const float* center_;
};

// Far or non-finite coordinates would send Detour's tile arithmetic out of range.
bool IsSanePoint(const Vector3& p) {
    constexpr float kLimit = 1.0e7f;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::abs(p.x) < kLimit &&
           std::abs(p.y) < kLimit && std::abs(p.z) < kLimit;
}

}  // namespace

float NavMeshPath::Length() const {
    float total = 0.0f;
    // Starting at 1 gives a length of 0 for a path with no corners or just one.
    for (size_t i = 1; i < corners.size(); ++i) {
        total += glm::distance(corners[i - 1], corners[i]);
    }
    return total;
}

NavMesh::NavMesh(const NavMeshSettings& settings) : settings_(settings), built_(settings.build) {
    pathPolys_.resize(kMaxPathPolys);
    // Each corner takes three floats here, and one entry in each of the two arrays below.
    straightPath_.resize(kMaxCorners * 3);
    straightFlags_.resize(kMaxCorners);
    straightRefs_.resize(kMaxCorners);
}

NavMesh::~NavMesh() {
    StopFollowingSceneLoads();
    DestroyDetour();
}

void NavMesh::SetSettings(const NavMeshSettings& settings) {
    // The settings of the current build in built_ stay as they are, so queries keep using the
    // agent size and type the existing mesh was made for.
    settings_ = settings;
}

int NavMesh::tileCount() const {
    if (navMesh_ == nullptr) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < navMesh_->getMaxTiles(); ++i) {
        // The cast selects the public const overload of getTile; the non-const one is private in
        // Detour. Slots without a header hold no tile.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(navMesh_)->getTile(i);
        if (tile != nullptr && tile->header != nullptr && tile->header->polyCount > 0) {
            ++count;
        }
    }
    return count;
}

int NavMesh::polygonCount() const {
    if (navMesh_ == nullptr) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < navMesh_->getMaxTiles(); ++i) {
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(navMesh_)->getTile(i);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            // Off-mesh links are stored as polygons in the tiles too, and must not count as
            // walkable surface.
            if (tile->polys[p].getType() == DT_POLYTYPE_GROUND) {
                ++count;
            }
        }
    }
    return count;
}

// --- areas

int NavMesh::GetAreaFromName(std::string_view name) const {
    // An area's number is its index in the settings, so reordering the list renumbers areas. With
    // duplicate names the lowest index wins.
    for (size_t i = 0; i < settings_.areas.size() && i < static_cast<size_t>(kNavAreaCount); ++i) {
        if (settings_.areas[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float NavMesh::GetAreaCost(int area) const {
    // Areas the settings don't list have the neutral cost of 1, which lets MakeFilter ask for all
    // 32.
    if (area < 0 || area >= kNavAreaCount || static_cast<size_t>(area) >= settings_.areas.size()) {
        return 1.0f;
    }
    return settings_.areas[static_cast<size_t>(area)].cost;
}

void NavMesh::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= kNavAreaCount) {
        Log::Warning("NavMesh: SetAreaCost for area " + std::to_string(area) + " ignored (areas are 0..31)");
        return;
    }
    // Setting area 5 in a list of three grows it to six entries; areas 3 and 4 get default values.
    if (settings_.areas.size() <= static_cast<size_t>(area)) {
        settings_.areas.resize(static_cast<size_t>(area) + 1);
    }
    settings_.areas[static_cast<size_t>(area)].cost = cost;
}

NavMeshQueryFilter NavMesh::MakeFilter(uint32_t areaMask) const {
    NavMeshQueryFilter filter;
    filter.areaMask = areaMask;
    // Queries reject a filter whose agent type differs from the build's, so it is taken from
    // built_ and not from settings_, which may already be set for the next build.
    filter.agentTypeID = built_.agentTypeID;
    for (int a = 0; a < kNavAreaCount; ++a) {
        filter.areaCosts[static_cast<size_t>(a)] = GetAreaCost(a);
    }
    return filter;
}

uint16_t NavMesh::FlagForArea(int area) {
    // A polygon with flag 0 shares no bit with any include mask, so no filter lets it through.
    if (area < 0 || area >= kNavAreaCount || area == kNavAreaNotWalkable) {
        return 0;
    }
    // Taken by reference so that the bit chosen below is remembered. If area 5 is the first to
    // appear it gets flag 1, and the next new area gets flag 2, whatever its number.
    uint16_t& flag = areaFlags_[static_cast<size_t>(area)];
    if (flag == 0) {
        // Detour filters on 16 flag bits, so bits go to areas as they appear; past 16 areas in one
        // mesh the last bit is shared and masks can no longer tell those areas apart.
        if (nextFlagBit_ < 16) {
            flag = static_cast<uint16_t>(1u << nextFlagBit_++);
        } else {
            flag = 0x8000;
            if (!flagOverflowLogged_) {
                flagOverflowLogged_ = true;
                Log::Warning("NavMesh: more than 16 areas in one mesh; area masks treat area " +
                             std::to_string(area) + " and later ones as one");
            }
        }
    }
    return flag;
}

uint16_t NavMesh::FlagsForMask(uint32_t mask) const {
    uint16_t flags = 0;
    for (int a = 0; a < kNavAreaCount; ++a) {
        if ((mask & (1u << a)) != 0) {
            // An area that has no flag yet adds nothing. A mask made only of such areas gives 0,
            // which matches no polygon.
            flags = static_cast<uint16_t>(flags | areaFlags_[static_cast<size_t>(a)]);
        }
    }
    return flags;
}

void NavMesh::ToDetourFilter(const NavMeshQueryFilter& filter, dtQueryFilter& out) const {
    out.setIncludeFlags(FlagsForMask(filter.areaMask));
    out.setExcludeFlags(0);
    for (int a = 0; a < kNavAreaCount; ++a) {
        // A cost of 0.5 is passed on as 1. With 1 as the first argument, std::max also turns a NaN
        // cost into 1.
        out.setAreaCost(a, std::max(1.0f, filter.areaCosts[static_cast<size_t>(a)]));
    }
    // Links with their own cost use Detour areas above the engine's 32: the third stored cost
    // belongs to area 34. These costs come from the mesh, so the filter's area costs don't affect
    // such links.
    for (size_t i = 0; i < linkCostOverrides_.size(); ++i) {
        out.setAreaCost(kFirstLinkCostArea + static_cast<int>(i), linkCostOverrides_[i]);
    }
}

int NavMesh::DetourAreaForLink(int area, float costOverride) {
    // A negative override means that the link has no cost of its own.
    if (costOverride < 0.0f) {
        return area;
    }
    // The cost is raised before the lookup, so overrides of 0.5 and 1 share one entry. Sharing
    // matters because Detour has 64 areas, which leaves room for 32 different link costs.
    const float cost = std::max(1.0f, costOverride);
    for (size_t i = 0; i < linkCostOverrides_.size(); ++i) {
        if (linkCostOverrides_[i] == cost) {
            return kFirstLinkCostArea + static_cast<int>(i);
        }
    }
    if (kFirstLinkCostArea + static_cast<int>(linkCostOverrides_.size()) >= DT_MAX_AREAS) {
        Log::Warning("NavMesh: too many different link cost overrides; a link uses its area's cost instead");
        return area;
    }
    linkCostOverrides_.push_back(cost);
    return kFirstLinkCostArea + static_cast<int>(linkCostOverrides_.size()) - 1;
}

// --- queries

Vector3 NavMesh::queryExtents() const {
    // These are half sizes. With a radius of 0.5 and cells of 0.3 the horizontal reach is 1.2,
    // because four cells exceed the agent's diameter of 1; the cell terms keep the box from
    // getting too small for a coarse mesh.
    const float horizontal = std::max(built_.agentRadius * 2.0f, built_.cellSize * 4.0f);
    return {horizontal, std::max(built_.agentHeight, built_.cellHeight * 4.0f), horizontal};
}

uint32_t NavMesh::FindNearestPolygon(const Vector3& p, const Vector3& halfExtents,
                                     const dtQueryFilter& filter, Vector3& nearest) const {
    if (query_ == nullptr || !IsSanePoint(p)) {
        return 0;
    }
    // Detour walks every tile cell the box covers: keep the box to the level's size.
    const float span = static_cast<float>(std::max(tilesX_, tilesZ_)) * tileWorldSize_ + 100.0f;
    const Vector3 extents = glm::clamp(halfExtents, Vector3(0.0f), Vector3(span));
    // Catches a NaN extent, which the clamp can let through.
    if (!IsSanePoint(extents)) {
        return 0;
    }
    NearestPolygon collector(*query_, Ptr(p));
    query_->queryPolygons(Ptr(p), Ptr(extents), &filter, &collector);
    // When nothing is found, nearest keeps the caller's value and the result is 0, so callers test
    // the reference before using the point.
    if (collector.best != 0) {
        nearest = ToVector(collector.point);
    }
    return collector.best;
}

NavMeshPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask) const {
    NavMeshPath path;
    CalculatePath(from, to, MakeFilter(areaMask), path);
    return path;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, const NavMeshQueryFilter& filter,
                            NavMeshPath& path) const {
    // Cleared before any check, so that a failed query doesn't leave the previous path in a reused
    // object.
    path.Clear();
    if (query_ == nullptr || filter.agentTypeID != built_.agentTypeID) {
        return false;
    }
    dtQueryFilter f;
    ToDetourFilter(filter, f);
    Vector3 start{0.0f};
    Vector3 end{0.0f};
    // Both ends are looked up with the query's own filter, so a point above a forbidden area snaps
    // to an allowed polygon within the box, or fails.
    const dtPolyRef startRef = FindNearestPolygon(from, queryExtents(), f, start);
    const dtPolyRef endRef = startRef != 0 ? FindNearestPolygon(to, queryExtents(), f, end) : 0;
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, Ptr(start), Ptr(end), &f, pathPolys_.data(),
                                             &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    Vector3 target = end;
    // When the end can't be reached, Detour still succeeds and returns the polygons leading to the
    // nearest one it found. A last polygon other than the end's is therefore the sign of a partial
    // path.
    bool partial = pathPolys_[static_cast<size_t>(count) - 1] != endRef;
    if (partial) {
        float closest[3];
        // The path then ends at the point of that last polygon closest to the wanted end, which
        // keeps the target inside the polygons found.
        query_->closestPointOnPoly(pathPolys_[static_cast<size_t>(count) - 1], Ptr(end), closest, nullptr);
        target = ToVector(closest);
    }
    int corners = 0;
    const dtStatus straight =
        query_->findStraightPath(Ptr(start), Ptr(target), pathPolys_.data(), count, straightPath_.data(),
                                 straightFlags_.data(), straightRefs_.data(), &corners, kMaxCorners);
    if (dtStatusFailed(straight) || corners == 0) {
        return false;
    }
    // A full corner buffer is still a success in Detour, with this detail bit set. The corners may
    // then stop short of the target, so the path can't count as complete.
    partial = partial || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
    path.corners.resize(static_cast<size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        path.corners[static_cast<size_t>(i)] = ToVector(&straightPath_[static_cast<size_t>(i) * 3]);
    }
    // Polygon references are valid only for the build they came from; the stamp stored with them
    // lets a later user detect that the mesh was replaced.
    path.polygons_.assign(pathPolys_.begin(), pathPolys_.begin() + count);
    path.target_ = target;
    path.meshStamp_ = buildStamp_;
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance,
                                                  uint32_t areaMask) const {
    return SamplePosition(point, maxDistance, MakeFilter(areaMask));
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const Vector3& point, float maxDistance,
                                                  const NavMeshQueryFilter& filter) const {
    // Writing the test as a negated comparison also rejects NaN. A distance of 0 is allowed.
    if (query_ == nullptr || filter.agentTypeID != built_.agentTypeID || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    dtQueryFilter f;
    ToDetourFilter(filter, f);
    Vector3 nearest{0.0f};
    const Vector3 extents{maxDistance, maxDistance, maxDistance};
    const dtPolyRef ref = FindNearestPolygon(point, extents, f, nearest);
    if (ref == 0) {
        return std::nullopt;
    }
    const float distance = glm::distance(point, nearest);
    // The search box reaches further at its corners than maxDistance. With a limit of 1, a point
    // offset by 0.9 in both x and z is inside the box but about 1.27 away. As the nearest point
    // was chosen by true distance, no other can qualify once it fails.
    if (distance > maxDistance) {
        return std::nullopt;
    }
    NavMeshHit hit;
    hit.position = nearest;
    hit.distance = distance;
    // The normal is the world's up direction and doesn't follow the slope of the polygon.
    hit.normal = Math::kUp;
    hit.area = AreaOfPolygon(ref);
    return hit;
}

NavMeshRaycastResult NavMesh::Raycast(const Vector3& from, const Vector3& to, uint32_t areaMask) const {
    NavMeshRaycastResult result;
    if (query_ == nullptr) {
        return result;
    }
    dtQueryFilter f;
    ToDetourFilter(MakeFilter(areaMask), f);
    Vector3 start{0.0f};
    const dtPolyRef startRef = FindNearestPolygon(from, queryExtents(), f, start);
    // The start is snapped to the mesh but the end is not, so its coordinates need their own check
    // before they reach Detour.
    if (startRef == 0 || !IsSanePoint(to)) {
        return result;
    }
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    int count = 0;
    if (dtStatusFailed(query_->raycast(startRef, Ptr(start), Ptr(to), &f, &t, normal, pathPolys_.data(),
                                       &count, kMaxPathPolys)) ||
        count == 0) {
        return result;
    }
    const dtPolyRef last = pathPolys_[static_cast<size_t>(count) - 1];
    // Detour sets t to FLT_MAX when the ray reaches the end, and otherwise to the fraction
    // covered: 0.25 of a 10 metre ray stops at 2.5 metres.
    Vector3 position = t == FLT_MAX ? to : start + (to - start) * t;
    float height = position.y;
    // The ray runs in the horizontal plane, so the interpolated height can be off the surface. The
    // last polygon visited supplies the real height; if that fails, the interpolated one stays.
    if (dtStatusSucceed(query_->getPolyHeight(last, Ptr(position), &height))) {
        position.y = height;
    }
    result.status = t == FLT_MAX ? NavMeshRaycastStatus::Clear : NavMeshRaycastStatus::Blocked;
    result.hit.position = position;
    result.hit.normal = ToVector(normal);
    // Measured from the snapped start, not from the point the caller passed.
    result.hit.distance = glm::distance(start, position);
    result.hit.area = AreaOfPolygon(last);
    return result;
}

std::optional<NavMeshHit> NavMesh::FindClosestEdge(const Vector3& point, uint32_t areaMask,
                                                   float maxDistance) const {
    if (query_ == nullptr || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    dtQueryFilter f;
    ToDetourFilter(MakeFilter(areaMask), f);
    Vector3 start{0.0f};
    const dtPolyRef startRef = FindNearestPolygon(point, queryExtents(), f, start);
    if (startRef == 0) {
        return std::nullopt;
    }
    float distance = maxDistance;
    float position[3] = {0.0f, 0.0f, 0.0f};
    float normal[3] = {0.0f, 0.0f, 0.0f};
    // Detour returns the search radius itself when it meets no wall, so a distance equal to the
    // limit means nothing was found.
    if (dtStatusFailed(
            query_->findDistanceToWall(startRef, Ptr(start), maxDistance, &f, &distance, position, normal)) ||
        distance >= maxDistance) {
        return std::nullopt;
    }
    NavMeshHit hit;
    hit.position = ToVector(position);
    hit.normal = ToVector(normal);
    hit.distance = distance;
    // This is the area of the polygon the search started on, which may differ from the one at the
    // edge.
    hit.area = AreaOfPolygon(startRef);
    return hit;
}

const NavMesh::LinkInfo* NavMesh::LinkOfPolygon(uint32_t polygon) const {
    if (navMesh_ == nullptr) {
        return nullptr;
    }
    const dtOffMeshConnection* connection = navMesh_->getOffMeshConnectionByRef(polygon);
    // The user id holds the slot number plus one, along with a direction bit that is masked off:
    // id 3 means links_[2]. That leaves 0 to stand for no link.
    const unsigned int slot = connection != nullptr ? connection->userId & ~kReverseLinkBit : 0;
    if (slot == 0 || slot > links_.size()) {
        return nullptr;
    }
    const LinkRecord& record = links_[slot - 1];
    // An emptied slot gives null even if a polygon still carries its id. The pointer refers into
    // links_, so don't keep it across changes to the links.
    return record.used ? &record.info : nullptr;
}

int NavMesh::AreaOfPolygon(uint32_t polygon) const {
    if (navMesh_ == nullptr) {
        return -1;
    }
    // Links are asked first because one with its own cost has a Detour area of 32 or above. A link
    // of area 2 stored under Detour area 33 is still reported as 2.
    if (const LinkInfo* link = LinkOfPolygon(polygon)) {
        return link->area;
    }
    unsigned char area = 0;
    if (dtStatusFailed(navMesh_->getPolyArea(polygon, &area))) {
        return -1;
    }
    // Detour areas from 32 up only carry costs and have no meaning as engine areas, hence -1.
    return area < kNavAreaCount ? area : -1;
}

}  // namespace Zundrel::Engine
