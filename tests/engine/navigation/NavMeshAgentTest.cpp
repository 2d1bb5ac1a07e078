/*
 * Drives NavMeshAgent components over small test levels at 60 fixed steps per second and checks
 * steering, off-mesh links, doors, failures and repeatability. A typical test builds a mesh,
 * places an agent with Agent(), sets a destination and hands control to RunUntil, which steps the
 * shared loop until a condition such as Arrived() holds or the time is used up. Setters take
 * effect between steps, so their order relative to loop.Step is part of what the tests check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/log/Log.h"
#include "engine/navigation/Navigation.h"
#include "tests/engine/navigation/NavTestLevels.h"

namespace Zundrel::Engine {
namespace {

using namespace NavTestLevels;

constexpr float kDt = 1.0f / 60.0f;

class NavMeshAgentTest : public NavWorld {
protected:
    // An acceleration of 20 brings an agent to 3 m/s in 0.15 s, so ramp-up hardly affects travel
    // times. Tests about acceleration set their own lower value.
    NavMeshAgent& Agent(const char* name, const Vector3& position) {
        NavMeshAgent& agent = Object(name, position).AddComponent<NavMeshAgent>();
        agent.acceleration = 20.0f;
        return agent;
    }
    // Steps frames until done() or the time runs out; calls each() after every frame. False on time-out.
    bool RunUntil(
        const std::function<bool()>& done, float seconds, const std::function<void()>& each = [] {}) {
        // The frame count is cut to a whole number: 0.02 s is 1.2 frames and runs one. The
        // condition is tested only after a step, so one that already holds still costs a frame.
        // With a condition that is always false this is a plain wait, and its false result is
        // ignored.
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            loop.Step(kDt);
            each();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    // At the end of a complete path, within the stopping distance, standing still.
    static bool Arrived(NavMeshAgent& a) {
        // The velocity is compared with exact zero, so an agent that merely creeps has not
        // arrived. A partial path does not count either; tests that expect one spell out their own
        // condition.
        return a.hasPath() && a.pathStatus() == NavMeshPathStatus::Complete &&
               a.remainingDistance() <= a.stoppingDistance + 1e-3f && a.velocity() == Vector3(0.0f);
    }
};

// Watches an agent in RoomWithDoor: it may cross x = 0 only through the doorway.
struct WallWatch {
    // The current position becomes the first "last", so the watch has to be made after the agent
    // is placed. It keeps a reference, so the agent must outlive it.
    explicit WallWatch(NavMeshAgent& a) : agent(a), last(a.transform().position()) {}
    void operator()() {
        const Vector3 now = agent.transform().position();
        // A change of sign in x between two calls is a crossing, allowed only with |z| up to 0.5.
        // Going from x = -0.02 to 0.03 at z = 0.7 sets the flag; at z = 0.4 it does not.
        if ((last.x < 0.0f) != (now.x < 0.0f) && std::abs(now.z) > 1.0f - 0.5f) {
            throughWall = true;
        }
        // Catches an agent that enters the wall without crossing x = 0. With a radius of 0.5 the
        // forbidden band is |x| < 0.59, the 0.01 being tolerance.
        if (std::abs(now.x) < 0.1f + agent.radius - 0.01f && std::abs(now.z) > 1.0f - 0.01f) {
            throughWall = true;  // standing in the wall's footprint grown by the agent radius
        }
        maxSpeed = std::max(maxSpeed, glm::length(agent.velocity()));
        last = now;
    }
    NavMeshAgent& agent;
    Vector3 last;
    bool throughWall = false;
    float maxSpeed = 0.0f;
};

TEST_F(NavMeshAgentTest, ReachesItsDestinationWithinTheStoppingDistance) {
    Build(RoomWithDoor());
    for (float stopping : {0.0f, 0.5f, 2.0f}) {
        for (bool braking : {true, false}) {
            NavMeshAgent& agent = Agent("Guard", {-5, 0, 6});
            agent.stoppingDistance = stopping;
            agent.autoBraking = braking;
            agent.speed = 3.0f;
            const Vector3 target{5, 0, 6};
            ASSERT_TRUE(agent.SetDestination(target));
            EXPECT_TRUE(agent.hasPath());
            EXPECT_FALSE(agent.pathPending());
            EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
            const float length = agent.remainingDistance();
            // The straight line is only 10 long. Going by the doorway near z = 0 takes over 14, so
            // this proves that the path goes around the wall.
            EXPECT_GT(length, 14.0f);
            WallWatch watch(agent);
            int frames = 0;
            ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 20.0f,
                                 [&] {
                                     // The lambda captures the watch by reference, so its flag and
                                     // top speed build up in the object checked below.
                                     watch();
                                     ++frames;
                                 }))
                << "stopping " << stopping;
            EXPECT_FALSE(watch.throughWall);
            EXPECT_LE(watch.maxSpeed, agent.speed + 1e-3f);
            // No agent can beat its path length at full speed. A length of 15 with a stopping
            // distance of 2 at 3 m/s needs at least 13 / 3, about 4.3 s.
            EXPECT_GE(static_cast<float>(frames) * kDt, (length - stopping) / agent.speed);
            const Vector3 at = agent.transform().position();
            // The distance must equal the stopping distance, not just stay below it: the agent may
            // neither stop early nor drift closer. Height is left out by comparing x and z only.
            EXPECT_NEAR(glm::distance(Vector2(at.x, at.z), Vector2(target.x, target.z)), stopping, 0.05f);
            EXPECT_EQ(at, agent.nextPosition() + Vector3(0, agent.baseOffset, 0));
            EXPECT_NEAR(at.y, 0.0f, 0.1f);
            // It stays put.
            RunUntil([] { return false; }, 0.5f);
            EXPECT_EQ(agent.transform().position(), at);
            // Each of the six combinations gets a fresh agent, and the old one must not stand in
            // its way.
            world.DestroyImmediate(agent.gameObject());
        }
    }
}

TEST_F(NavMeshAgentTest, AcceleratesTurnsAndStopsWhenAsked) {
    Build(RoomWithDoor());
    NavMeshAgent& agent = Agent("Guard", {-8, 0, -5});
    agent.acceleration = 4.0f;
    agent.angularSpeed = 90.0f;
    agent.speed = 2.0f;
    agent.transform().SetRotation(Math::Euler({0, 90, 0}));  // facing +x, a quarter turn off its way
    ASSERT_TRUE(agent.SetDestination({-8, 0, 5}));
    loop.Step(kDt);
    EXPECT_NEAR(glm::length(agent.velocity()), 4.0f * kDt, 1e-3f) << "one frame of acceleration";
    RunUntil([] { return false; }, 0.5f);
    const float yaw = agent.transform().eulerAngles().y;
    // One step plus half a second at 90 degrees per second turns it by about 46.5 degrees, leaving
    // a yaw near 43.5.
    EXPECT_NEAR(yaw, 90.0f - 90.0f * (0.5f + kDt), 2.0f) << "turning at 90 degrees per second";
    RunUntil([] { return false; }, 1.0f);
    EXPECT_NEAR(agent.transform().eulerAngles().y, 0.0f, 0.5f);
    // At 4 m/s² the top speed of 2 is reached after half a second, and 1.5 s have passed.
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 1e-3f);

    agent.isStopped = true;
    // The result is not checked here; the exact comparison of z below shows whether the agent
    // really stands still.
    RunUntil([&] { return agent.velocity() == Vector3(0.0f); }, 1.0f);
    const float braked = agent.transform().position().z;
    RunUntil([] { return false; }, 0.5f);
    EXPECT_EQ(agent.transform().position().z, braked);
    // isStopped only halts the agent and keeps its path, so clearing the flag is enough to go on.
    // ResetPath further down drops the path.
    EXPECT_TRUE(agent.hasPath());
    agent.isStopped = false;
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f));

    agent.SetDestination({-8, 0, -5});
    RunUntil([] { return false; }, 0.5f);
    agent.SetVelocity(Vector3(0.0f));
    const Vector3 before = agent.transform().position();
    loop.Step(kDt);
    // From rest, one frame of acceleration allows 4 * kDt * kDt, about 0.0011 m. Had the old speed
    // of up to 2 m/s survived, the step could be about 0.033 m.
    EXPECT_LT(glm::distance(agent.transform().position(), before), 4.0f * kDt * kDt + 1e-4f)
        << "a zero velocity stops it at once";
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    loop.Step(kDt);
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));
}

TEST_F(NavMeshAgentTest, PausedGameTimeHoldsAgentsStill) {
    Build(RoomWithDoor());
    NavMeshAgent& agent = Agent("Guard", {-8, 0, -5});
    ASSERT_TRUE(agent.SetDestination({-8, 0, 5}));
    RunUntil([] { return false; }, 0.5f);
    const Vector3 at = agent.transform().position();
    // The loop still receives full steps; only the scaled game time stands still. After the scale
    // is restored the agent finishes its old path without a new destination.
    world.clock.timeScale = 0.0f;
    RunUntil([] { return false; }, 1.0f);
    EXPECT_EQ(agent.transform().position(), at);
    world.clock.timeScale = 1.0f;
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f));
}

TEST_F(NavMeshAgentTest, ManualLadderCrossing) {
    Build(TwoFloors());
    // The link spans 4 across and 3 up, so it is 5 long.
    OffMeshLink& ladder = Link("Ladder", {9.0f, 0.0f, 0.0f}, {13.0f, 3.0f, 0.0f}, kClimb);
    NavMeshAgent& agent = Agent("Climber", {2, 0, 0});
    // With automatic crossing off, the agent halts at the start of the link until
    // CompleteOffMeshLink is called.
    agent.autoTraverseOffMeshLink = false;
    agent.speed = 3.0f;
    const Vector3 target{20, 3, 0};
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    // 7 along the lower floor from x = 2 to 9, 5 over the link and 7 on the upper floor from 13 to
    // 20 make 19, less 0.2 of tolerance.
    EXPECT_GT(agent.remainingDistance(), 7.0f + 5.0f + 7.0f - 0.2f)
        << "the remaining distance runs over the link";

    ASSERT_TRUE(RunUntil([&] { return agent.isOnOffMeshLink(); }, 10.0f));
    const OffMeshLinkData& data = agent.currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_EQ(data.offMeshLink.Get(), &ladder);
    EXPECT_EQ(data.area, kClimb);
    EXPECT_NEAR(glm::distance(data.startPos, Vector3(9, 0, 0)), 0.0f, 0.1f);
    EXPECT_NEAR(glm::distance(data.endPos, Vector3(13, 3, 0)), 0.0f, 0.1f);
    const Vector3 waiting = agent.transform().position();
    EXPECT_NEAR(waiting.x, 9.0f, 0.05f);

    // The game climbs: the agent waits for it.
    RunUntil([] { return false; }, 1.0f);
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_EQ(agent.transform().position(), waiting);
    // With position updating off, the game can place the object itself. The link is completed
    // before updating goes back on, because that puts the object at the agent's own position,
    // which has to be at the upper end by then.
    agent.SetUpdatePosition(false);
    agent.transform().SetPosition(data.endPos);
    loop.Step(kDt);
    agent.CompleteOffMeshLink();
    agent.SetUpdatePosition(true);
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_NEAR(agent.transform().position().y, 3.0f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f));
    EXPECT_NEAR(glm::distance(agent.transform().position(), target), 0.0f, 0.1f);

    // Back down: the link is entered from its upper end.
    ASSERT_TRUE(agent.SetDestination({2, 0, 0}));
    ASSERT_TRUE(RunUntil([&] { return agent.isOnOffMeshLink(); }, 10.0f));
    // Start and end follow the direction of travel, not the order in which the link was set up, so
    // they are swapped on the way down.
    EXPECT_NEAR(agent.currentOffMeshLinkData().startPos.y, 3.0f, 0.1f);
    EXPECT_NEAR(agent.currentOffMeshLinkData().endPos.y, 0.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, AutomaticCrossingGoesStraightAtAgentSpeed) {
    Build(TwoFloors());
    Link("Ramp", {9.0f, 0.0f, 0.0f}, {13.0f, 3.0f, 0.0f}, kNavAreaJump);
    NavMeshAgent& agent = Agent("Walker", {2, 0, 0});
    agent.speed = 2.5f;
    ASSERT_TRUE(agent.SetDestination({20, 3, 0}));
    int onLink = 0;
    Vector3 start{0.0f};
    float offLine = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 20.0f,
                         [&] {
                             if (agent.isOnOffMeshLink()) {
                                 const OffMeshLinkData& d = agent.currentOffMeshLinkData();
                                 if (onLink++ == 0) {
                                     start = d.startPos;
                                 }
                                 const Vector3 p = agent.transform().position();
                                 const Vector3 dir = glm::normalize(d.endPos - d.startPos);
                                 // The cross product with a unit direction has the length of the
                                 // perpendicular distance to the link's line, so this keeps the
                                 // largest deviation.
                                 offLine = std::max(offLine, glm::length(glm::cross(p - d.startPos, dir)));
                             }
                         }));
    // 5 m at 2.5 m/s is 2 s, or 120 frames. The tolerance of 2.5 frames covers entering and
    // leaving the link partway through a step.
    EXPECT_NEAR(static_cast<float>(onLink) * kDt, 5.0f / 2.5f, 2.5f * kDt) << "a 5 m link at 2.5 m/s";
    EXPECT_LT(offLine, 1e-3f);
    EXPECT_NEAR(agent.transform().position().y, 3.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, TeleportPairIsCrossedByTheGame) {
    Build(TwoRooms());
    Link("Teleport", {7.0f, 0.0f, 4.0f}, {29.0f, 0.0f, 4.0f}, kTeleport);
    NavMeshAgent& agent = Agent("Ghost", {2, 0, 4});
    agent.autoTraverseOffMeshLink = false;
    ASSERT_TRUE(agent.SetDestination({34, 0, 4}));
    ASSERT_TRUE(RunUntil([&] { return agent.isOnOffMeshLink(); }, 10.0f));
    ASSERT_EQ(agent.currentOffMeshLinkData().area, kTeleport);

    // What the teleport ability does: position updating off, complete, wait, on again.
    agent.SetUpdatePosition(false);
    agent.CompleteOffMeshLink();
    EXPECT_NEAR(agent.transform().position().x, 7.0f, 0.05f) << "the object waits while updating is off";
    // Completing the link moves the agent's own position at once, while the object's transform
    // stays behind until updating is on again.
    EXPECT_NEAR(agent.nextPosition().x, 29.0f, 0.05f);
    RunUntil([] { return false; }, 0.02f);
    agent.SetUpdatePosition(true);
    EXPECT_NEAR(agent.transform().position().x, agent.nextPosition().x, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f));
    EXPECT_NEAR(agent.transform().position().x, 34.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, NewDestinationDuringALinkWaitsForItsEnd) {
    Build(TwoRooms());
    Link("Teleport", {7.0f, 0.0f, 4.0f}, {29.0f, 0.0f, 4.0f}, kTeleport);
    NavMeshAgent& agent = Agent("Ghost", {2, 0, 4});
    agent.autoTraverseOffMeshLink = false;
    ASSERT_TRUE(agent.SetDestination({34, 0, 4}));
    ASSERT_TRUE(RunUntil([&] { return agent.isOnOffMeshLink(); }, 10.0f));
    ASSERT_TRUE(agent.SetDestination({30, 0, 7}));
    // The call succeeds but the new path is held back while the agent is on the link.
    // CompleteOffMeshLink then settles it at once, with no step needed in between.
    EXPECT_TRUE(agent.pathPending());
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.pathPending());
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f));
    EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(30, 0, 7)), 0.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, DoorClosedByCarvingStopsTheAgentUntilItOpens) {
    Build(RoomWithDoor());
    NavMeshAgent& agent = Agent("Guard", {-8, 0, 4});
    ASSERT_TRUE(agent.SetDestination({8, 0, 4}));
    // Half a second of walking puts the agent on a complete path before the door closes, so the
    // change to a partial path has to come from replanning on its own.
    RunUntil([] { return false; }, 0.5f);
    NavMeshObstacle& door = Door(true);
    WallWatch watch(agent);
    RunUntil([] { return false; }, 6.0f, watch);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_LT(agent.transform().position().x, -0.5f) << "it waits on its side";
    EXPECT_EQ(agent.velocity(), Vector3(0.0f));

    // No new destination is set: once the carved hole is gone, the agent must find the complete
    // path again by itself.
    door.SetEnabled(false);  // swung open: a moving door takes its obstacle away
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f, watch));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_FALSE(watch.throughWall);
    EXPECT_NEAR(agent.transform().position().x, 8.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, ClosedDoorThatDoesNotCarveBlocksTheWay) {
    Build(RoomWithDoor());
    // Without carving, the mesh stays as it was and only the agent's movement is blocked. That is
    // why the path still reads Complete.
    NavMeshObstacle& door = Door(false);
    NavMeshAgent& agent = Agent("Guard", {-8, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete) << "the path runs through the closed door";
    RunUntil([] { return false; }, 6.0f);
    const Vector3 stopped = agent.transform().position();
    // The face of the door leaf is at x = -0.2 and the agent's centre stays one radius away. With
    // a radius of 0.5 it has to stop between -0.8 and -0.69.
    EXPECT_LT(stopped.x, -0.2f - agent.radius + 0.01f) << "it stands in front of the door leaf";
    EXPECT_GT(stopped.x, -0.2f - agent.radius - 0.1f);
    EXPECT_TRUE(agent.hasPath());

    door.SetEnabled(false);  // the enemy opens it
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 10.0f));
    EXPECT_NEAR(agent.transform().position().x, 8.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, OffMeshAgentsAndDestinationsFailWithALogLine) {
    Build(TwoRooms());
    CaptureSink log;
    // This spot lies in the gap between the two rooms, where there is no mesh to stand on.
    NavMeshAgent& lost = Agent("Lost", {18, 0, 4});
    RunUntil([] { return false; }, 1.0f);
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "said once, not every frame";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent 'Lost': is not on the navigation mesh"));
    EXPECT_FALSE(lost.SetDestination({2, 0, 2}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent 'Lost': cannot set a destination"));
    // A failed SetDestination leaves the object where it was; it is not pulled to the nearest
    // mesh. Warp to a point on the mesh is what brings it back.
    EXPECT_EQ(lost.transform().position(), Vector3(18, 0, 4));
    EXPECT_FALSE(lost.Warp({18, 0, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot warp to (18.00, 0.00, 4.00)"));

    ASSERT_TRUE(lost.Warp({3, 0, 3}));
    EXPECT_TRUE(lost.isOnNavMesh());
    EXPECT_NEAR(lost.transform().position().x, 3.0f, 1e-3f);

    // Empties the log so that the count of one below covers only the second agent.
    log.Clear();
    NavMeshAgent& guard = Agent("Guard", {2, 0, 2});
    ASSERT_TRUE(guard.SetDestination({6, 0, 6}));
    EXPECT_FALSE(guard.SetDestination({18, 0, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent 'Guard': destination (18.00, 0.00, 4.00)"));
    // The failed call also discards the valid path to (6, 0, 6) set just before it.
    EXPECT_FALSE(guard.hasPath());
    EXPECT_FALSE(guard.SetDestination({18, 0, 4}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "the same failure again is not logged again";
    loop.Step(kDt);
    const Vector3 at = guard.transform().position();
    RunUntil([] { return false; }, 1.0f);
    EXPECT_EQ(guard.transform().position(), at);

    // An unreachable target on the mesh gives a partial path the agent follows to its end.
    ASSERT_TRUE(guard.SetDestination({32, 0, 4}));
    EXPECT_EQ(guard.pathStatus(), NavMeshPathStatus::Partial);
    // Arrived() would never hold here, since it demands a complete path, so the end of the partial
    // one is recognised by zero speed and no distance left.
    ASSERT_TRUE(RunUntil(
        [&] { return guard.velocity() == Vector3(0.0f) && guard.remainingDistance() < 1e-3f; }, 10.0f));
    EXPECT_NEAR(guard.transform().position().x, 7.5f, 0.1f);

    guard.SetEnabled(false);
    EXPECT_FALSE(guard.SetDestination({2, 0, 2}));
}

TEST_F(NavMeshAgentTest, AgentsOnAMeshWithNoWalkableAreaStayPut) {
    const NavMeshBuildReport report = mesh.Build({Wall(0, 0, 0, 10)}, "walls");
    // The build runs but yields no polygons, which is a different state from having no mesh built.
    ASSERT_EQ(report.polygons, 0);
    CaptureSink log;
    NavMeshAgent& agent = Agent("Stuck", {0, 3, 5});
    RunUntil([] { return false; }, 0.5f);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(agent.transform().position(), Vector3(0, 3, 5));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent 'Stuck'"));
}

TEST_F(NavMeshAgentTest, FollowsMovesMadeByOthersAndTakesGivenPaths) {
    Build(RoomWithDoor());
    NavMeshAgent& agent = Agent("Guard", {-8, 0, -5});
    ASSERT_TRUE(agent.SetDestination({-8, 0, 5}));
    RunUntil([] { return false; }, 0.5f);
    agent.transform().SetPosition({5, 0, -5});  // a script puts it elsewhere
    // The agent carries on from its new place on the other side of the wall and still reaches the
    // old destination, without another SetDestination.
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 20.0f));
    EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(-8, 0, 5)), 0.0f, 0.1f);

    NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath({6, 0, 6}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_EQ(agent.destination(), path.corners.back());
    ASSERT_TRUE(RunUntil([&] { return Arrived(agent); }, 20.0f));
    EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(6, 0, 6)), 0.0f, 0.1f);

    // A failed calculation overwrites the path object, which held a complete path until now, so
    // SetPath below is given an invalid one.
    EXPECT_FALSE(agent.CalculatePath({60, 0, 6}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
    CaptureSink log;
    EXPECT_FALSE(agent.SetPath(path));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent 'Guard': cannot take a path"));

    agent.baseOffset = 1.0f;
    ASSERT_TRUE(agent.Warp({-5, 0, -5}));
    // The base offset lifts the object above its point on the mesh, so a floor at 0 gives a height
    // of 1.
    EXPECT_NEAR(agent.transform().position().y, 1.0f, 0.1f);
    agent.Move({0, 0, 2});
    // Move is relative and acts at once, without a step: z goes from -5 to -3.
    EXPECT_NEAR(agent.transform().position().z, -3.0f, 1e-3f);
    agent.Move({10, 0, 0});
    EXPECT_LT(agent.transform().position().x, -0.5f) << "a move stops at the edge of the mesh (the wall)";
}

TEST_F(NavMeshAgentTest, SameInputSameTrace) {
    // Both runs share one world whose clock keeps running, so the trace may depend only on the
    // level and the agents, not on absolute time.
    auto run = [this] {
        Build(RoomWithDoor());
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 4; ++i) {
            // Starts and targets lie on opposite sides of the wall, so all four agents need the
            // same doorway.
            agents.push_back(
                &Agent("A", {-8.0f + static_cast<float>(i), 0, -8.0f + 3.0f * static_cast<float>(i)}));
            agents.back()->SetDestination(
                {7.0f - static_cast<float>(i), 0, 8.0f - 2.0f * static_cast<float>(i)});
        }
        uint64_t hash = 1469598103934665603ull;
        for (int f = 0; f < 300; ++f) {
            loop.Step(kDt);
            for (NavMeshAgent* a : agents) {
                const Vector3 p = a->transform().position();
                uint32_t bits[3];
                // Hashing the raw bits makes even a difference in the last bit of a float count,
                // with no tolerance. The copy relies on Vector3 being three packed floats.
                std::memcpy(bits, &p, sizeof(bits));
                for (uint32_t b : bits) {
                    // Each step multiplies the earlier result, so the order of frames and agents
                    // matters as well as the values.
                    hash = (hash ^ b) * 1099511628211ull;
                }
            }
        }
        // The agents are removed so that the second run does not meet those of the first.
        for (NavMeshAgent* a : agents) {
            world.DestroyImmediate(a->gameObject());
        }
        return hash;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Zundrel::Engine
