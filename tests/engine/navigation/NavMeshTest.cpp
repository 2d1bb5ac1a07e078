/*
 * Tests NavMesh queries, carving, links, areas and saved builds on small levels made in code from
 * floors and walls. A test builds a level, adds obstacles or links to the fixture's world, runs
 * Frames so that the mesh takes up the changes, and then queries. Results are checked against
 * distances worked out by hand, most often from the agent radius of 0.5 m that keeps the mesh back
 * from walls and edges. The path status carries much of the meaning: Complete reaches the target,
 * Partial stops at the nearest reachable point, and Invalid means an end is off the mesh or the
 * query can't be answered. The saved-build tests also damage the file on disk and expect a normal
 * build in its place.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <DetourNavMesh.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/navigation/Navigation.h"
#include "tests/engine/navigation/NavTestLevels.h"

namespace Zundrel::Engine {
namespace {

using namespace NavTestLevels;

// True when no leg of the path crosses the wall at x = 0 outside the doorway (z in [-1, 1]).
bool PassesOnlyThroughDoor(const std::vector<Vector3>& corners) {
    // A path with fewer than two corners has no leg and passes, so callers check the corner count
    // first.
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vector3 a = corners[i - 1];
        const Vector3 b = corners[i];
        if ((a.x < 0.0f) != (b.x < 0.0f)) {
            // The share of the leg that lies before x = 0. The two x values are on different
            // sides, so the divisor is never zero. A leg from x = -5, z = 6 to x = 5, z = -2 gives
            // t = 0.5 and z = 2, which is outside the doorway.
            const float t = a.x / (a.x - b.x);
            const float z = a.z + (b.z - a.z) * t;
            if (std::abs(z) >= 1.0f) {
                return false;
            }
        }
    }
    return true;
}

class NavMeshTest : public NavWorld {};

TEST_F(NavMeshTest, PathsGoThroughTheDoorAndAroundTheWall) {
    Build(RoomWithDoor());
    struct Case {
        Vector3 from, to;
        float minLength;  // the wall makes the path at least this long
    };
    // The second row is 10 m in a straight line, but reaching the doorway's edge means 5 m along x
    // and 5 m along z on each side, about 7.07 m twice, or 14.14 m. The third row's straight line
    // already runs through the middle of the door at about 17.1 m, and its bound is 1 m lower.
    const Case cases[] = {
        {{-5, 0, 0}, {5, 0, 0}, 10.0f},
        {{-5, 0, 6}, {5, 0, 6}, 2.0f * std::sqrt(25.0f + 25.0f)},
        {{-3, 0, -8}, {3, 0, 8}, std::sqrt(9.0f + 64.0f) + std::sqrt(9.0f + 64.0f) - 1.0f},
    };
    for (const Case& c : cases) {
        const NavMeshPath path = mesh.CalculatePath(c.from, c.to);
        ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_NEAR(path.corners.front().x, c.from.x, 1e-3f);
        EXPECT_NEAR(path.corners.back().z, c.to.z, 1e-3f);
        EXPECT_LE(std::abs(path.corners.back().y - c.to.y), 0.1f) << "corners lie on the floor";
        EXPECT_TRUE(PassesOnlyThroughDoor(path.corners));
        // The 2 percent of slack absorbs voxel rounding; the second row then needs at least 13.86
        // m, still well above the 10 m that a path through the wall would have.
        EXPECT_GE(path.Length(), c.minLength * 0.98f);
    }
}

TEST_F(NavMeshTest, UnreachableAndOffMeshTargets) {
    Build(TwoRooms());
    // The target is on the mesh but in the other room, and nothing joins the two. The path is
    // expected to stop at the near room's edge, between x = 7 and x = 8.
    const NavMeshPath partial = mesh.CalculatePath({2, 0, 2}, {32, 0, 4});
    EXPECT_EQ(partial.status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(partial.corners.empty());
    EXPECT_LT(partial.corners.back().x, 8.0f)
        << "a partial path ends at the reachable point nearest the target";
    EXPECT_GT(partial.corners.back().x, 7.0f);

    // One point lies in the gap between the rooms, one 10 m above the floor and one 5 m below it.
    // Being off the mesh gives Invalid at either end of the path, unlike a target that is merely
    // out of reach.
    for (const Vector3& off : {Vector3(18, 0, 4), Vector3(2, 10, 2), Vector3(2, -5, 2)}) {
        const NavMeshPath invalid = mesh.CalculatePath({2, 0, 2}, off);
        EXPECT_EQ(invalid.status, NavMeshPathStatus::Invalid);
        EXPECT_TRUE(invalid.corners.empty());
        EXPECT_EQ(mesh.CalculatePath(off, {2, 0, 2}).status, NavMeshPathStatus::Invalid);
    }
    // Garbage coordinates are refused, not handed to Detour's tile arithmetic.
    for (float bad : {std::nanf(""), 1.0e30f, -std::numeric_limits<float>::infinity()}) {
        // The bad value is tried in a different place each time: the start of a path, the centre
        // of a sample and the end of a ray.
        EXPECT_EQ(mesh.CalculatePath({bad, 0, 2}, {2, 0, 2}).status, NavMeshPathStatus::Invalid);
        EXPECT_FALSE(mesh.SamplePosition({2, 0, bad}, 5.0f).has_value());
        EXPECT_EQ(mesh.Raycast({2, 0, 2}, {bad, 0, 2}).status, NavMeshRaycastStatus::Invalid);
    }
    // An endless reach combined with an empty area mask has nothing it may hit, so the search has
    // to come back without a result.
    EXPECT_FALSE(mesh.SamplePosition({2, 0, 2}, std::numeric_limits<float>::infinity(), 0u).has_value());
}

// Covers the overload that fills a path owned by the caller, meant for repeated queries without a
// new allocation each time.
TEST_F(NavMeshTest, ReusedPathKeepsItsStorage) {
    Build(RoomWithDoor());
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({-5, 0, 6}, {5, 0, 6}, mesh.MakeFilter(), path));
    // Both paths bend round the same door, so the second fits in the storage of the first. An
    // unchanged address shows that the vector was refilled in place.
    const Vector3* storage = path.corners.data();
    ASSERT_TRUE(mesh.CalculatePath({-5, 0, 5}, {5, 0, 5}, mesh.MakeFilter(), path));
    EXPECT_EQ(path.corners.data(), storage);
    // The target at x = 50 is off the mesh. A failed query must also empty the path, or the caller
    // would go on following the corners of the previous one.
    EXPECT_FALSE(mesh.CalculatePath({-5, 0, 5}, {50, 0, 5}, mesh.MakeFilter(), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, SamplePositionNearAndFar) {
    Build(RoomWithDoor());
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        float distance;  // expected distance when found
    };
    // Rows come in pairs on either side of a limit. The mesh starts at x = -9.4, so the point at x
    // = -11 is 1.6 m away: found within 2 m, not within 1 m. The point inside the wall is 0.6 m
    // from the mesh, so 0.5 m misses and 0.7 m finds it.
    const Case cases[] = {
        {{-5, 0.5f, 5}, 1.0f, true, 0.5f},  // above the floor
        {{-5, 0, 5}, 0.1f, true, 0.05f},    // on it (the mesh sits within a voxel of the floor)
        {{-5, 10, 5}, 2.0f, false, 0},      // far above
        {{-11, 0, 5}, 2.0f, true, 1.6f},    // beyond the edge: the ledge cell and the agent radius in
        {{-11, 0, 5}, 1.0f, false, 0},
        {{0, 0, 5}, 0.5f, false, 0},  // inside the wall, 0.6 m from the walkable edge
        {{0, 0, 5}, 0.7f, true, 0.6f},
    };
    for (const Case& c : cases) {
        const std::optional<NavMeshHit> hit = mesh.SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << " " << c.point.y << " " << c.point.z;
        if (hit) {
            // The tolerance covers a voxel of height: for the point on the floor it accepts
            // anything up to 0.11 m.
            EXPECT_NEAR(hit->distance, c.distance, 0.06f);
            // The reported distance must also agree with the reported position, whatever the
            // voxels did to both.
            EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
            EXPECT_EQ(hit->area, kNavAreaWalkable);
        }
    }
    EXPECT_FALSE(mesh.SamplePosition({-5, 0.5f, 5}, 1.0f, ~NavAreaBit(kNavAreaWalkable)).has_value())
        << "the mask leaves the only area out";
}

TEST_F(NavMeshTest, RaycastStopsAtTheWallAndPassesTheDoor) {
    Build(RoomWithDoor());
    const NavMeshRaycastResult blocked = mesh.Raycast({-5, 0, 5}, {5, 0, 5});
    ASSERT_EQ(blocked.status, NavMeshRaycastStatus::Blocked);
    // The wall's face is at x = -0.1 and the agent radius adds 0.5, so the ray stops near x =
    // -0.6, which is 4.4 m from its start at x = -5. The normal points back towards the start.
    EXPECT_NEAR(blocked.hit.position.x, -0.6f, 0.11f);
    EXPECT_NEAR(blocked.hit.distance, 4.4f, 0.11f);
    EXPECT_NEAR(blocked.hit.normal.x, -1.0f, 1e-3f);

    const NavMeshRaycastResult clear = mesh.Raycast({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(clear.status, NavMeshRaycastStatus::Clear);
    // A clear ray still fills in its hit, with the target as the position.
    EXPECT_NEAR(clear.hit.position.x, 5.0f, 1e-3f);

    // A start off the mesh is Invalid and not Blocked, so a caller can tell a wall from a bad
    // query.
    EXPECT_EQ(mesh.Raycast({-50, 0, 0}, {5, 0, 0}).status, NavMeshRaycastStatus::Invalid);
}

TEST_F(NavMeshTest, ClosestEdgeIsTheNearestWall) {
    Build(RoomWithDoor());
    const std::optional<NavMeshHit> edge = mesh.FindClosestEdge({-3, 0, 5});
    ASSERT_TRUE(edge.has_value());
    // From x = -3 to the mesh edge at x = -0.6 is 2.4 m, which is also why the search limited to 1
    // m below finds nothing.
    EXPECT_NEAR(edge->distance, 2.4f, 0.11f) << "the wall at x = -0.1, less the agent radius";
    EXPECT_NEAR(edge->position.x, -0.6f, 0.11f);
    EXPECT_NEAR(edge->normal.x, -1.0f, 1e-3f);
    EXPECT_FALSE(mesh.FindClosestEdge({-3, 0, 5}, kNavAllAreas, 1.0f).has_value()) << "no edge within 1 m";
    EXPECT_FALSE(mesh.FindClosestEdge({-30, 0, 5}).has_value()) << "off the mesh";
}

// Closes the doorway and opens it again in three ways: by switching carving off, by disabling the
// component and by destroying the object. The path is Partial again before each one, so every
// opening is proved by itself.
TEST_F(NavMeshTest, CarvingTheDoorClosedAndOpenAgain) {
    Build(RoomWithDoor());
    const Vector3 left{-5, 0, 6};
    const Vector3 right{5, 0, 6};
    NavMeshObstacle& door = Door(true);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Complete)
        << "carving happens in the frame's update";
    Frames(1);
    EXPECT_TRUE(mesh.isUpToDate());
    NavMeshPath closed = mesh.CalculatePath(left, right);
    EXPECT_EQ(closed.status, NavMeshPathStatus::Partial);
    EXPECT_LT(closed.corners.back().x, 0.0f) << "the path ends on the near side of the door";
    // The near side must stay in one piece. The start is 0.1 m past the mesh edge at x = -0.6,
    // close enough to be moved onto the mesh.
    EXPECT_EQ(mesh.CalculatePath({-0.5f, 0, 5}, {-5, 0, 5}).status, NavMeshPathStatus::Complete);

    door.carving = false;
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Complete);

    door.carving = true;
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Partial);
    door.SetEnabled(false);  // a door being swung takes its obstacle away
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Complete);
    door.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Partial);
    // Here the obstacle itself goes away, so the mesh has to remove a hole whose owner no longer
    // exists. The door reference must not be used after this.
    world.Destroy(door.gameObject());
    Frames(2);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Complete);
}

TEST_F(NavMeshTest, MovingObstacleCarvesOnlyOnceStationary) {
    Build(RoomWithDoor());
    NavMeshObstacle& door = Door(true);
    door.carvingTimeToStationary = 0.5f;
    // An obstacle seen for the first time carves at once: this single frame is enough, although
    // the wait is set to 0.5 s.
    Frames(1);
    const Vector3 left{-5, 0, 6};
    const Vector3 right{5, 0, 6};
    ASSERT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Partial);

    // Slide it out of the doorway and back over a few frames: while it moves it does not carve.
    Transform& t = door.transform();
    // A step of 0.3 m counts as movement, so the hole is taken away and not dragged along.
    t.SetPosition({0.0f, 1.0f, 0.3f});
    Frames(1, 0.1f);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Complete);
    t.SetPosition({0.0f, 1.0f, 0.0f});
    // Moving back starts the wait again. Three frames of 0.1 s make 0.3 s, short of the 0.5 s
    // needed; the next three bring it to 0.6 s and the door carves.
    Frames(3, 0.1f);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Complete) << "still for only 0.3 s";
    Frames(3, 0.1f);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Partial);

    // Without carveOnlyStationary it carves again at once where it stopped.
    door.carveOnlyStationary = false;
    // Shifted by 0.2 m the obstacle still blocks the doorway, so the path is Partial only if the
    // hole came back within this one frame.
    t.SetPosition({0.0f, 1.0f, 0.2f});
    Frames(1, 0.1f);
    EXPECT_EQ(mesh.CalculatePath(left, right).status, NavMeshPathStatus::Partial);
    // Moves below the threshold leave the carve where it is.
    t.SetPosition({0.0f, 1.0f, 0.25f});
    // Read after the move but before the frame. The step was just 0.05 m, and an unchanged version
    // shows that the frame left the mesh as it was.
    const uint64_t version = mesh.version();
    Frames(1, 0.1f);
    EXPECT_EQ(mesh.version(), version);
}

TEST_F(NavMeshTest, CapsuleObstacleCarvesAroundItsAxis) {
    Build({Floor(-5, 5, -5, 5)});
    SceneObject& pillar = Object("Pillar", Vector3(0, 1, 0));
    NavMeshObstacle& obstacle = pillar.AddComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacleShape::Capsule;
    obstacle.radius = 1.0f;
    obstacle.carving = true;
    Frames(1);
    // The hole reaches 1.5 m from the axis, so a sample from the centre misses at 1.2 m and hits
    // at 1.7 m.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 1.2f).has_value()) << "radius 1 plus the agent's 0.5";
    EXPECT_TRUE(mesh.SamplePosition({0, 0, 0}, 1.7f).has_value());
    const NavMeshPath path = mesh.CalculatePath({-3, 0, 0}, {3, 0, 0});
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // An unobstructed path across this floor would have two corners, its start and its end.
    EXPECT_GT(path.corners.size(), 2u) << "the path bends around the pillar";
}

TEST_F(NavMeshTest, LadderLinkJoinsTwoFloors) {
    Build(TwoFloors());
    const Vector3 below{2, 0, 0};
    const Vector3 above{20, 3, 0};
    // Without the link the floors are separate, so the Complete results further down can only come
    // from the ladder.
    EXPECT_EQ(mesh.CalculatePath(below, above).status, NavMeshPathStatus::Partial);

    CaptureSink log;
    OffMeshLink& ladder = Link("Ladder", {9.0f, 0.0f, 0.0f}, {13.0f, 3.0f, 0.0f}, kClimb);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "fields set right after AddComponent count";
    NavMeshPath up = mesh.CalculatePath(below, above);
    ASSERT_EQ(up.status, NavMeshPathStatus::Complete);
    // Everything lies on z = 0, so the path has no other bends: the start, the foot of the ladder,
    // its top and the target.
    ASSERT_EQ(up.corners.size(), 4u);
    EXPECT_NEAR(up.corners[1].x, 9.0f, 0.05f);
    EXPECT_NEAR(up.corners[2].x, 13.0f, 0.05f);
    EXPECT_NEAR(up.corners[2].y, 3.0f, 0.1f);
    EXPECT_EQ(mesh.CalculatePath(above, below).status, NavMeshPathStatus::Complete) << "both ways";

    // Carving rebuilds the tiles at the ends; the link survives it.
    NavMeshObstacle& crate = Object("Crate", {16, 3.5f, 3}).AddComponent<NavMeshObstacle>();
    crate.carving = true;
    SceneObject& below0 = Object("Bin", {5, 0.5f, 3});
    below0.AddComponent<NavMeshObstacle>().carving = true;
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath(below, above).status, NavMeshPathStatus::Complete);
    EXPECT_EQ(mesh.CalculatePath(above, below).status, NavMeshPathStatus::Complete);
    crate.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath(below, above).status, NavMeshPathStatus::Complete);
    EXPECT_EQ(mesh.CalculatePath(above, below).status, NavMeshPathStatus::Complete);

    struct Case {
        const char* change;
        std::function<void()> apply;
        NavMeshPathStatus up, down;
    };
    // Each row changes one property of a working link. Making it one way keeps the climb and loses
    // the descent; the other three close both directions.
    const Case cases[] = {
        {"one way", [&] { ladder.biDirectional = false; }, NavMeshPathStatus::Complete,
         NavMeshPathStatus::Partial},
        {"not walkable", [&] { ladder.area = kNavAreaNotWalkable; }, NavMeshPathStatus::Partial,
         NavMeshPathStatus::Partial},
        {"deactivated", [&] { ladder.activated = false; }, NavMeshPathStatus::Partial,
         NavMeshPathStatus::Partial},
        {"disabled", [&] { ladder.SetEnabled(false); }, NavMeshPathStatus::Partial,
         NavMeshPathStatus::Partial},
    };
    for (const Case& c : cases) {
        c.apply();
        Frames(1);
        EXPECT_EQ(mesh.CalculatePath(below, above).status, c.up) << c.change;
        EXPECT_EQ(mesh.CalculatePath(above, below).status, c.down) << c.change;
        // Everything is put back whatever the row changed, so no row depends on the one before it.
        ladder.biDirectional = true;
        ladder.area = kClimb;
        ladder.activated = true;
        ladder.SetEnabled(true);
        Frames(1);
        // The descent is the one to check because it fails in all four rows, so its success proves
        // that the change was undone.
        ASSERT_EQ(mesh.CalculatePath(above, below).status, NavMeshPathStatus::Complete)
            << c.change << " undone";
    }
    // The area mask leaves the climb out.
    EXPECT_EQ(mesh.CalculatePath(below, above, ~NavAreaBit(kClimb)).status, NavMeshPathStatus::Partial);
}

// Every Detour link points at a polygon that exists (a stale one would send searches into freed tiles).
bool AllLinksValid(const NavMesh& mesh) {
    const dtNavMesh* nav = mesh.detourNavMesh();
    for (int i = 0; i < nav->getMaxTiles(); ++i) {
        const dtMeshTile* tile = nav->getTile(i);
        // Detour's tile array has a fixed number of slots, and an unused slot has no header.
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            // The links of a polygon form a list inside the tile's array: each holds the index of
            // the next, and DT_NULL_LINK ends it.
            for (unsigned int k = tile->polys[p].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
                // A polygon reference includes a salt that changes when a tile slot is freed, so a
                // link to an earlier tile fails here even if the slot is in use again.
                if (!nav->isValidPolyRef(tile->links[k].ref)) {
                    return false;
                }
            }
        }
    }
    return true;
}

TEST_F(NavMeshTest, LinksSurviveRebuildsOfTheTilesAtTheirEnds) {
    // A mezzanine over the ground floor: both ends of the ladder in one tile column, on two layers; and
    // a long one-way chute from the far end of the mezzanine down to a distant yard.
    Build({Floor(0, 6, -3, 3, 0), Floor(3, 6, -3, 3, 3), Floor(30, 36, -3, 3, 0)});
    // The ladder works both ways, while the false on the next line makes the chute one way. That
    // is why the yard can be reached from the ground but not the other way round.
    Link("Ladder", {2.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 0.0f}, kClimb);
    Link("Chute", {5.0f, 3.0f, 2.0f}, {33.0f, 0.0f, 0.0f}, kNavAreaJump, false);
    const Vector3 ground{1, 0, -2};
    const Vector3 mezzanine{5, 3, -2};
    const Vector3 yard{34, 0, 2};
    ASSERT_EQ(mesh.CalculatePath(ground, mezzanine).status, NavMeshPathStatus::Complete);
    ASSERT_EQ(mesh.CalculatePath(ground, yard).status, NavMeshPathStatus::Complete);
    // One box on the ground, one on the mezzanine, one in the yard and one on the ground beneath
    // the mezzanine, so that both layers and both ends of the chute see changes.
    const std::vector<Vector3> spots = {{1, 0.5f, 2}, {5, 3.5f, -1}, {31, 0.5f, -2}, {4.5f, 0.5f, -2}};
    std::vector<NavMeshObstacle*> boxes;
    for (const Vector3& spot : spots) {
        boxes.push_back(&Object("Box", spot).AddComponent<NavMeshObstacle>());
        boxes.back()->size = Vector3(0.5f);
    }
    for (int round = 0; round < 6; ++round) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Every box flips in every round: boxes 0 and 2 carve in even rounds, 1 and 3 in odd
            // ones. Each frame therefore adds holes in some places while it removes them in
            // others.
            boxes[i]->carving = ((round + static_cast<int>(i)) % 2) == 0;
        }
        Frames(1);
        // Checked before the searches and with an assertion that ends the test, since a search
        // must not run over a broken link.
        ASSERT_TRUE(AllLinksValid(mesh)) << "round " << round;
        EXPECT_EQ(mesh.CalculatePath(ground, mezzanine).status, NavMeshPathStatus::Complete) << round;
        EXPECT_EQ(mesh.CalculatePath(mezzanine, ground).status, NavMeshPathStatus::Complete) << round;
        EXPECT_EQ(mesh.CalculatePath(ground, yard).status, NavMeshPathStatus::Complete) << round;
        EXPECT_EQ(mesh.CalculatePath(yard, ground).status, NavMeshPathStatus::Partial) << round;
    }
}

TEST_F(NavMeshTest, LinkCostOverrideSteersPathsToTheOtherLink) {
    // Both teleports cover the same 22 m and have the same area, so what decides is the walk to
    // them. The near one lies on the straight line at z = 2 and wins until its cost is changed.
    Build(TwoRooms());
    OffMeshLink& near = Link("NearTeleport", {7.0f, 0.0f, 2.0f}, {29.0f, 0.0f, 2.0f}, kTeleport);
    Link("FarTeleport", {7.0f, 0.0f, 6.0f}, {29.0f, 0.0f, 6.0f}, kTeleport);
    const auto usesLinkAt = [this](float z) {
        const NavMeshPath path = mesh.CalculatePath({2, 0, 2}, {34, 0, 2});
        for (const Vector3& c : path.corners) {
            // Looks for the link's start as a corner of the path. Height is left out, and 0.1 m is
            // far less than the 4 m between the two links.
            if (std::abs(c.x - 7.0f) < 0.1f && std::abs(c.z - z) < 0.1f) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(usesLinkAt(2.0f));
    // At 50 per metre the 22 m of this link cost 1100, so the longer walk to the other one pays
    // off.
    near.costOverride = 50.0f;
    Frames(1);
    EXPECT_TRUE(usesLinkAt(6.0f)) << "22 m at 50 per metre is dearer than 8 m more walking";
    // A negative override means none: the link goes back to the cost of its area, and the path
    // goes back to the link.
    near.costOverride = -1.0f;
    Frames(1);
    EXPECT_TRUE(usesLinkAt(2.0f));
}

TEST_F(NavMeshTest, LinkEndsOffTheMeshAreReported) {
    Build(TwoFloors());
    CaptureSink log;
    // The end hangs at 1.5 m, halfway between floors at 0 and 3 m, so it has no mesh to attach to.
    // The link is reported and left unconnected, and the path stays Partial.
    Link("BrokenLadder", {9.0f, 0.0f, 0.0f}, {13.0f, 1.5f, 0.0f}, kClimb);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OffMeshLink 'BrokenLadder': its end"));
    EXPECT_EQ(mesh.CalculatePath({2, 0, 0}, {20, 3, 0}).status, NavMeshPathStatus::Partial);
    log.Clear();
    Link("Nowhere", {50.0f, 0.0f, 0.0f}, {13.0f, 3.0f, 0.0f}, kClimb);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OffMeshLink 'Nowhere': its start"));
}

TEST_F(NavMeshTest, AreaCostsAndMasksChooseTheRoute) {
    // Two lanes from x = 0 to x = 20: a straight one across a mud strip, and a detour around it.
    std::vector<NavMeshBuildSource> level = {Floor(0, 8, 0, 10), Floor(12, 20, 0, 10),
                                             Floor(8, 12, 0, 6, 0, kMud), Floor(8, 12, 6, 10)};
    Build(level);
    const Vector3 from{2, 0, 2};
    const Vector3 to{18, 0, 2};
    // The straight route costs 12 m of floor plus 4 m of mud at 10 per metre, 52 in all. Going
    // round the mud's corners at z = 6 is about 7.2 + 4 + 7.2 = 18.4 m at normal cost, so the
    // detour is far cheaper.
    const NavMeshPath cheap = mesh.CalculatePath(from, to);
    ASSERT_EQ(cheap.status, NavMeshPathStatus::Complete);
    EXPECT_GT(cheap.Length(), 17.0f) << "mud costs 10 per metre: the path goes round it";

    // MakeFilter starts from the mesh's own area costs. With all of them set to 1 mud costs the
    // same as floor, and the straight 16 m win.
    NavMeshQueryFilter flat = mesh.MakeFilter();
    flat.SetAllAreaCosts(1.0f);
    NavMeshPath straight;
    ASSERT_TRUE(mesh.CalculatePath(from, to, flat, straight));
    EXPECT_NEAR(straight.Length(), 16.0f, 0.2f);

    NavMeshPath noMud;
    // The costs stay flat, so now the mask alone keeps the path out of the mud.
    flat.areaMask = ~NavAreaBit(kMud);
    ASSERT_TRUE(mesh.CalculatePath(from, to, flat, noMud));
    EXPECT_GT(noMud.Length(), 17.0f);
    // The default mask includes mud, so a sample finds the strip and reports its area.
    EXPECT_EQ(mesh.SamplePosition({10, 0, 2}, 0.3f)->area, kMud);
    EXPECT_EQ(mesh.GetAreaFromName("Mud"), kMud);
    EXPECT_EQ(mesh.GetAreaFromName("Lava"), -1);

    // The mesh serves one agent type, and a filter for another one is refused even though both
    // points are on the mesh.
    NavMeshQueryFilter otherAgent = mesh.MakeFilter();
    otherAgent.agentTypeID = 7;
    EXPECT_FALSE(mesh.CalculatePath(from, to, otherAgent, noMud));
}

TEST_F(NavMeshTest, NotWalkableGeometryMakesNoMesh) {
    // The ordinary floor shows that the build itself worked, so the empty result at x = 25 is due
    // to the area of the second floor.
    std::vector<NavMeshBuildSource> level = {Floor(0, 10, 0, 10),
                                             Floor(20, 30, 0, 10, 0, kNavAreaNotWalkable)};
    Build(level);
    EXPECT_TRUE(mesh.SamplePosition({5, 0, 5}, 0.5f).has_value());
    EXPECT_FALSE(mesh.SamplePosition({25, 0, 5}, 0.5f).has_value());
}

TEST_F(NavMeshTest, BadGeometryFailsWithALogLine) {
    CaptureSink log;
    // With nothing to build from, the build fails and the mesh stays unbuilt; later queries answer
    // Invalid.
    EXPECT_FALSE(mesh.Build({}, "empty level").ok);
    EXPECT_TRUE(log.Contains("no geometry"));
    EXPECT_FALSE(mesh.isBuilt());
    EXPECT_EQ(mesh.CalculatePath({0, 0, 0}, {1, 0, 1}).status, NavMeshPathStatus::Invalid);

    // Only walls: a mesh with no walkable area, so every query fails.
    const NavMeshBuildReport walls = mesh.Build({Wall(0, 0, 0, 10), Wall(5, 0, 5, 10)}, "walls only");
    EXPECT_TRUE(walls.ok);
    EXPECT_EQ(walls.polygons, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "walls only has no walkable area"));
    EXPECT_FALSE(mesh.SamplePosition({0, 3, 5}, 5.0f).has_value());

    log.Clear();
    NavMeshBuildSource broken = Floor(20, 30, 0, 10);
    broken.name = "BrokenFloor";
    // Adds one whole triangle, so the number of indices still divides by three and the index out
    // of range is what gets reported.
    broken.indices.push_back(99);
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    NavMeshBuildSource nan = Floor(40, 50, 0, 10);
    nan.name = "NaNFloor";
    nan.vertices[0].x = std::nanf("");
    NavMeshBuildSource odd = Floor(60, 70, 0, 10);
    odd.name = "OddFloor";
    // Leaves 35 indices, which is not a whole number of triangles.
    odd.indices.pop_back();
    NavMeshBuildSource badArea = Floor(80, 90, 0, 10);
    badArea.name = "BadArea";
    // Not an area the mesh accepts. Unlike the other three sources this one is kept, and its floor
    // becomes plain walkable ground, as the sample at x = 85 shows.
    badArea.area = 40;
    // One faulty source doesn't fail the build: it is skipped with a warning naming it, and the
    // good floor still gets its mesh.
    const NavMeshBuildReport mixed = mesh.Build({Floor(0, 10, 0, 10), broken, nan, odd, badArea}, "mixed");
    EXPECT_TRUE(mixed.ok);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'BrokenFloor' has index 99"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'NaNFloor' has a vertex"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'OddFloor' has 35 indices"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'BadArea' has area 40"));
    EXPECT_TRUE(mesh.SamplePosition({5, 0, 5}, 0.5f).has_value());
    EXPECT_FALSE(mesh.SamplePosition({25, 0, 5}, 0.5f).has_value());
    EXPECT_EQ(mesh.SamplePosition({85, 0, 5}, 0.5f)->area, kNavAreaWalkable);

    NavMeshSettings silly = TestSettings();
    // Bad settings are different from bad geometry: no source could be voxelised with a zero cell
    // size, so the whole build is refused with an error.
    silly.build.cellSize = 0.0f;
    NavMesh other(silly);
    EXPECT_FALSE(other.Build(RoomWithDoor(), "room").ok);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cellSize"));
}

// Gives each test a folder of its own and raw access to the bytes of the saved file, so that a
// test can damage it and put it back.
class SavedBuildTest : public NavWorld {
protected:
    void SetUp() override {
        NavWorld::SetUp();
        // ctest runs tests in parallel processes: the pid keeps their folders apart.
        dir = std::filesystem::temp_directory_path() /
              ("zundrel_nav_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        file = dir / "Level.navmesh";
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        NavWorld::TearDown();
    }
    std::vector<char> Bytes() {
        // Binary mode keeps the bytes exactly as stored, with no translation of line ends.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::vector<char>& bytes) {
        // Truncating matters when the new content is shorter, as the old tail would otherwise
        // remain. The stream closes when the function returns, so the file is complete before
        // anything loads it.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path dir;
    std::filesystem::path file;
};

TEST_F(SavedBuildTest, RoundTripGivesTheSameMesh) {
    const std::vector<NavMeshBuildSource> level = RoomWithDoor();
    // The folder is new and holds no file yet, so this call has to build; the last argument makes
    // it save the result.
    NavMeshBuildReport built = mesh.LoadOrBuild(level, file, "room", true);
    ASSERT_TRUE(built.ok);
    EXPECT_FALSE(built.loaded);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The whole ending .scene.json is replaced, not just .json.
    EXPECT_EQ(NavMesh::SavedBuildPathFor("scenes/Level.scene.json"),
              std::filesystem::path("scenes/Level.navmesh"));

    NavMesh loaded(TestSettings());
    NavMeshBuildReport again = loaded.LoadOrBuild(level, file, "room");
    ASSERT_TRUE(again.ok);
    EXPECT_TRUE(again.loaded);
    EXPECT_EQ(again.polygons, built.polygons);
    EXPECT_EQ(again.tiles, built.tiles);
    const NavMeshPath a = mesh.CalculatePath({-5, 0, 6}, {5, 0, 6});
    const NavMeshPath b = loaded.CalculatePath({-5, 0, 6}, {5, 0, 6});
    ASSERT_EQ(a.corners.size(), b.corners.size());
    for (size_t i = 0; i < a.corners.size(); ++i) {
        // Compared exactly and not within a tolerance: the loaded mesh must be the same data, so
        // the same query gives the same numbers.
        EXPECT_EQ(a.corners[i], b.corners[i]);
    }
    // Carving works on a loaded mesh too.
    mesh.Uninstall(world, loop);
    loaded.Install(world, loop);
    Door(true);
    Frames(1);
    EXPECT_EQ(loaded.CalculatePath({-5, 0, 6}, {5, 0, 6}).status, NavMeshPathStatus::Partial);
    loaded.Uninstall(world, loop);
    mesh.Install(world, loop);
}

TEST_F(SavedBuildTest, BadOrStaleFilesFallBackToBuilding) {
    const std::vector<NavMeshBuildSource> level = RoomWithDoor();
    ASSERT_TRUE(mesh.LoadOrBuild(level, file, "room", true).ok);
    const std::vector<char> good = Bytes();
    // The cases below cut the file to a third or change its middle byte, which needs a file of
    // real size.
    ASSERT_GT(good.size(), 100u);

    struct Case {
        const char* what;
        std::function<std::vector<char>()> bytes;
        const char* logged;
    };
    // Files of 0 and 2 bytes are turned away for their length. The others are long enough to get
    // past that and are caught as corrupt; the plain text is 200 bytes for that reason.
    const Case cases[] = {
        {"flipped byte",
         [&] {
             auto b = good;
             // XOR with a value other than zero changes the byte whatever it held before.
             b[b.size() / 2] ^= 0x5a;
             return b;
         },
         "is corrupt"},
        {"truncated",
         [&] { return std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 3)); },
         "is corrupt"},
        {"tiny",
         [&] {
             return std::vector<char>{'Z', 'N'};
         },
         "too short"},
        {"empty", [&] { return std::vector<char>{}; }, "too short"},
        {"text",
         [&] {
             std::string t(200, 'x');
             return std::vector<char>(t.begin(), t.end());
         },
         "is corrupt"},
    };
    // Taken from the good build, so a fallback that produced a different mesh would be noticed.
    const int polygons = mesh.polygonCount();
    for (const Case& c : cases) {
        Write(c.bytes());
        CaptureSink log;
        // A new mesh for every case. None of these calls asks for saving, so they don't depend on
        // a file that an earlier case repaired.
        NavMesh other(TestSettings());
        const NavMeshBuildReport report = other.LoadOrBuild(level, file, "room");
        EXPECT_TRUE(report.ok) << c.what;
        EXPECT_FALSE(report.loaded) << c.what;
        EXPECT_EQ(report.polygons, polygons) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.what;
        EXPECT_TRUE(log.Contains(file.string())) << "the log line names the file (" << c.what << ")";
    }

    // Same file, other geometry or settings: stale.
    Write(good);
    std::vector<NavMeshBuildSource> changed = level;
    changed.push_back(Wall(5, -10, 5, 0));
    // The first pass adds a wall and keeps the settings; the second keeps the level and changes
    // the agent radius from 0.5 to 0.4. Either difference alone makes the saved build stale.
    for (int variant = 0; variant < 2; ++variant) {
        CaptureSink log;
        NavMeshSettings settings = TestSettings();
        if (variant == 1) {
            settings.build.agentRadius = 0.4f;
        }
        NavMesh other(settings);
        const NavMeshBuildReport report = other.LoadOrBuild(variant == 0 ? changed : level, file, "room");
        EXPECT_TRUE(report.ok);
        EXPECT_FALSE(report.loaded);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is stale"));
    }

    // A missing file is no warning, just a build.
    std::filesystem::remove(file);
    CaptureSink log;
    NavMesh other(TestSettings());
    // Nothing is captured as a warning here, which separates a first run from a file that was
    // found and rejected.
    EXPECT_FALSE(other.LoadOrBuild(level, file, "room").loaded);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST(NavigationTypes, RegistersComponentsAndSettings) {
    TypeRegistry registry;
    RegisterNavigationTypes(registry);
    for (const char* name : {"NavMeshAgent", "NavMeshObstacle", "OffMeshLink", "NavMeshModifier"}) {
        EXPECT_NE(registry.FindComponent(name), nullptr) << name;
    }
    EXPECT_NE(registry.FindAsset("NavMeshSettings"), nullptr);

    NavMeshSettings settings;
    // Sets just some of the fields, in the nested shape that a settings file has.
    Json fields = {
        {"build", {{"agentRadius", 0.3}, {"tileSize", 48}}},
        {"areas", Json::array({{{"name", "Walkable"}, {"cost", 1}}, {{"name", "Ice"}, {"cost", 3}}})}};
    ReadRecord(settings, fields, ReadContext{"data/Navigation.json", "", "", nullptr});
    EXPECT_FLOAT_EQ(settings.build.agentRadius, 0.3f);
    EXPECT_EQ(settings.build.tileSize, 48);
    // The areas in the JSON are the whole list after reading: two entries, with Ice at index 1.
    ASSERT_EQ(settings.areas.size(), 2u);
    EXPECT_EQ(settings.areas[1].name, "Ice");
}

}  // namespace
}  // namespace Zundrel::Engine
