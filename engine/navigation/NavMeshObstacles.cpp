// Obstacles: carving through the tile cache, and the footprints agents may not walk into.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInternal.h"

namespace Zundrel::Engine {

namespace {

// The four footprint corners and the vertical range, to tell how far a shape moved.
void Footprint(const NavMeshObstacle::WorldShape& s, Vector3 (&corners)[4]) {
    const float c = std::cos(s.yawRadians);
    const float n = std::sin(s.yawRadians);
    const float hx = s.halfExtents.x;
    const float hz = s.halfExtents.z;
    const float xs[4] = {-hx, hx, hx, -hx};
    const float zs[4] = {-hz, -hz, hz, hz};
    for (int i = 0; i < 4; ++i) {
        // Each corner keeps the centre's y, so raising or lowering a shape also shows up in the
        // corner distances.
        corners[i] = s.center + Vector3(c * xs[i] + n * zs[i], 0.0f, -n * xs[i] + c * zs[i]);
    }
}

// The largest shift of the bottom, the top or a matching corner, so turning and resizing count as
// movement too. A box with half extents of 1 turned 90 degrees in place gives 2, although it
// covers the same ground. A change of shape kind returns a distance far beyond ordinary
// thresholds.
float Displacement(const NavMeshObstacle::WorldShape& a, const NavMeshObstacle::WorldShape& b) {
    if (a.shape != b.shape) {
        return 1.0e9f;
    }
    Vector3 ca[4];
    Vector3 cb[4];
    Footprint(a, ca);
    Footprint(b, cb);
    float moved = std::abs((a.center.y - a.halfExtents.y) - (b.center.y - b.halfExtents.y));
    moved = std::max(moved, std::abs((a.center.y + a.halfExtents.y) - (b.center.y + b.halfExtents.y)));
    for (int i = 0; i < 4; ++i) {
        moved = std::max(moved, glm::distance(ca[i], cb[i]));
    }
    return moved;
}

// Where along the segment a -> b (0..1) a 2D point first enters the shape grown by `grow`; 2 when never.
// A start already inside counts as never, so agents caught by a new obstacle can walk out.
float EntryFraction(const NavMeshObstacle::WorldShape& s, const Vector3& a, const Vector3& b, float grow) {
    if (s.shape == NavMeshObstacleShape::Capsule) {
        const float r = s.halfExtents.x + grow;
        const Vector2 p{a.x - s.center.x, a.z - s.center.z};
        const Vector2 d{b.x - a.x, b.z - a.z};
        // Squared distance from the axis minus the squared radius: zero or less means the start is
        // inside or on the rim.
        const float c = glm::dot(p, p) - r * r;
        if (c <= 0.0f) {
            return 2.0f;
        }
        const float qa = glm::dot(d, d);
        const float qb = 2.0f * glm::dot(p, d);
        const float disc = qb * qb - 4.0f * qa * c;
        if (qa <= 0.0f || disc < 0.0f) {
            return 2.0f;
        }
        // The smaller root is the entry, the larger one the exit. Starting 3 from the centre of a
        // circle of radius 1 and moving 4 towards it: c = 8, qa = 16, qb = -24, disc = 64, so t =
        // (24 - 8) / 32 = 0.5. A negative t means the circle lies behind the start.
        const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
        return t >= 0.0f && t <= 1.0f ? t : 2.0f;
    }
    const float cs = std::cos(s.yawRadians);
    const float sn = std::sin(s.yawRadians);
    // Undoes the rotation used in Footprint, so the box becomes axis-aligned around the origin;
    // the result's y holds the local z.
    auto local = [&](const Vector3& p) {
        const float dx = p.x - s.center.x;
        const float dz = p.z - s.center.z;
        return Vector2(cs * dx - sn * dz, sn * dx + cs * dz);
    };
    const Vector2 la = local(a);
    const Vector2 lb = local(b);
    const Vector2 half{s.halfExtents.x + grow, s.halfExtents.z + grow};
    if (std::abs(la.x) < half.x && std::abs(la.y) < half.y) {
        return 2.0f;
    }
    // Narrows the part of the segment that lies between both pairs of sides; once it is empty, the
    // segment misses the box. With half = (1, 1), going from (-3, 0) to (1, 0) gives 0.5 to 1 on x
    // and no limit on the other axis, so entry is at 0.5.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = la[axis];
        const float delta = lb[axis] - la[axis];
        // Parallel to this pair of sides: dividing by delta would blow up, and the segment is
        // either between them all the way or never.
        if (std::abs(delta) < 1.0e-9f) {
            if (std::abs(start) >= half[axis]) {
                return 2.0f;
            }
            continue;
        }
        float t0 = (-half[axis] - start) / delta;
        float t1 = (half[axis] - start) / delta;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return 2.0f;
        }
    }
    return enter;
}

}  // namespace

void NavMesh::Register(NavMeshObstacle& obstacle) {
    for (const ObstacleRecord& record : obstacles_) {
        if (record.obstacle.Get() == &obstacle) {
            return;
        }
    }
    ObstacleRecord record;
    record.obstacle = &obstacle;
    obstacles_.push_back(record);
}

void NavMesh::Unregister(NavMeshObstacle& obstacle) {
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        if (obstacles_[i].obstacle.Get() == &obstacle) {
            // The carve outlives the record in the tile cache, so its ref is handed to
            // UpdateObstacles, which does the removal.
            if (obstacles_[i].carvedRef != 0 && tileCache_ != nullptr) {
                pendingRemovals_.push_back(obstacles_[i].carvedRef);
            }
            obstacles_.erase(obstacles_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// Needs a live tileCache_, which is used here without a null check. For each obstacle, the old
// carve is dropped before a new one is considered, so both can happen in one call.
void NavMesh::UpdateObstacles(float deltaTime) {
    // Removals the request queue had no room for last time.
    size_t kept = 0;
    // Failed refs are packed to the front in place; kept never passes the element being read, so
    // no unread ref is overwritten.
    for (dtObstacleRef ref : pendingRemovals_) {
        if (dtStatusFailed(tileCache_->removeObstacle(ref))) {
            pendingRemovals_[kept++] = ref;
        } else {
            requested_ = true;
        }
    }
    pendingRemovals_.resize(kept);

    for (size_t i = 0; i < obstacles_.size();) {
        ObstacleRecord& r = obstacles_[i];
        const NavMeshObstacle* obstacle = r.obstacle.Get();
        if (obstacle == nullptr) {
            if (r.carvedRef != 0) {
                pendingRemovals_.push_back(r.carvedRef);
            }
            // The next record slides into slot i, so i must not advance here.
            obstacles_.erase(obstacles_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const NavMeshObstacle::WorldShape shape = obstacle->ComputeWorldShape();
        // Measured against the previous call's shape, while the stale test below measures against
        // the carved one.
        const bool moved = r.hasShape && Displacement(shape, r.shape) > 1.0e-4f;
        r.stillTime = moved ? 0.0f : r.stillTime + deltaTime;
        r.shape = shape;
        r.hasShape = true;

        const bool want = obstacle->carving;
        if (want && !r.wantedCarve) {
            r.fresh = true;
        }
        r.wantedCarve = want;
        if (r.carvedRef != 0) {
            // Small steps add up because carvedShape stays put: with a threshold of 0.1, four
            // moves of 0.03 in one direction reach 0.12 and drop the carve.
            const bool stale = !want || Displacement(shape, r.carvedShape) > obstacle->carvingMoveThreshold;
            if (stale) {
                if (dtStatusFailed(tileCache_->removeObstacle(r.carvedRef))) {
                    pendingRemovals_.push_back(r.carvedRef);
                }
                // Cleared even when the removal had to be queued, since pendingRemovals_ then owns
                // the old ref and this record may take a new one.
                r.carvedRef = 0;
                requested_ = true;
            }
        }
        const bool ready =
            !obstacle->carveOnlyStationary || r.fresh || r.stillTime >= obstacle->carvingTimeToStationary;
        if (want && r.carvedRef == 0 && ready) {
            // Carve the footprint grown by the agent radius, reaching down an agent height so an
            // obstacle just above the floor still closes it.
            const float grow = built_.agentRadius;
            const float drop = built_.agentHeight;
            dtObstacleRef ref = 0;
            dtStatus status = 0;
            if (shape.shape == NavMeshObstacleShape::Capsule) {
                // The base goes down by drop and the height grows by the same amount, so the top
                // stays where it was.
                const Vector3 base{shape.center.x, shape.center.y - shape.halfExtents.y - drop,
                                   shape.center.z};
                status = tileCache_->addObstacle(Ptr(base), shape.halfExtents.x + grow,
                                                 shape.halfExtents.y * 2.0f + drop, &ref);
            } else {
                // A box is given by its centre, so half the drop goes to each value: centre y 1,
                // half height 1 and drop 2 become 0 and 2, spanning -2 to 2 with the top
                // unchanged.
                const Vector3 center{shape.center.x, shape.center.y - drop * 0.5f, shape.center.z};
                const Vector3 half{shape.halfExtents.x + grow, shape.halfExtents.y + drop * 0.5f,
                                   shape.halfExtents.z + grow};
                status = tileCache_->addBoxObstacle(Ptr(center), Ptr(half), shape.yawRadians, &ref);
            }
            if (dtStatusSucceed(status)) {
                r.carvedRef = ref;
                r.carvedShape = shape;
                r.fresh = false;
                requested_ = true;
                // 1.42 is just above the square root of 2, so this covers the corners of a square
                // footprint at any yaw.
                const float reach = std::max(shape.halfExtents.x, shape.halfExtents.z) * 1.42f + grow;
                if (reach * 2.0f > tileWorldSize_ * 2.0f && !r.fullLogged) {
                    r.fullLogged = true;
                    Log::Warning("NavMeshObstacle '" + obstacle->gameObject().name +
                                 "': wider than two tiles; only part of it may carve");
                }
            } else if (dtStatusDetail(status, DT_OUT_OF_MEMORY) && !r.fullLogged) {
                // carvedRef stays 0 and fresh is untouched, so a ready obstacle tries again on
                // each call; the flag keeps the log to one line. The width warning shares it, so a
                // record logs only one of the two.
                r.fullLogged = true;
                Log::Warning("NavMeshObstacle '" + obstacle->gameObject().name + "': no room for more than " +
                             std::to_string(built_.maxObstacles) +
                             " carving obstacles (raise maxObstacles); it does not carve");
            }
        }
        ++i;
    }
}

// The share of the move from `from` to `to` that can be walked before the nearest obstacle, 1 when
// nothing is in the way. Obstacles count here whether or not they carve.
float NavMesh::ObstacleFreeFraction(const Vector3& from, const Vector3& to, float radius,
                                    float height) const {
    float fraction = 1.0f;
    for (const ObstacleRecord& r : obstacles_) {
        const NavMeshObstacle* obstacle = r.obstacle.Get();
        if (obstacle == nullptr || !obstacle->isActiveAndEnabled()) {
            continue;
        }
        // An obstacle registered since the last UpdateObstacles has no stored shape yet.
        const NavMeshObstacle::WorldShape shape = r.hasShape ? r.shape : obstacle->ComputeWorldShape();
        const float bottom = shape.center.y - shape.halfExtents.y;
        const float top = shape.center.y + shape.halfExtents.y;
        // The height range covers the whole move, from the lower foot position to the head at the
        // higher one, so a sloping move is tested against everything between.
        const float feet = std::min(from.y, to.y);
        const float head = std::max(from.y, to.y) + height;
        if (top < feet || bottom > head) {
            continue;
        }
        const float t = EntryFraction(shape, from, to, radius);
        if (t <= 1.0f) {
            const float length = glm::distance(Vector2(from.x, from.z), Vector2(to.x, to.z));
            // Stops 0.001 units short of contact, so the next move does not start inside the
            // shape, where EntryFraction would let it through. For a move of length 2 with t =
            // 0.5, the result is 0.4995.
            const float backOff = length > 0.0f ? 1.0e-3f / length : 0.0f;
            fraction = std::min(fraction, std::max(0.0f, t - backOff));
        }
    }
    return fraction;
}

}  // namespace Zundrel::Engine
