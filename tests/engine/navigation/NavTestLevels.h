#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/navigation/Navigation.h"

// Small levels made of boxes for the navigation tests, and a world with a navigation mesh installed.
namespace Zundrel::Engine::NavTestLevels {

// A floor slab whose top is at `top`, spanning the rectangle [x0, x1] x [z0, z1].
inline NavMeshBuildSource Floor(float x0, float x1, float z0, float z1, float top = 0.0f,
                                int area = kNavAreaWalkable) {
    return MakeBoxSource(Vector3((x0 + x1) * 0.5f, top - 0.1f, (z0 + z1) * 0.5f),
                         Vector3(x1 - x0, 0.2f, z1 - z0), glm::identity<Quaternion>(), area);
}

// A wall 3 m high standing on y = 0 from (x0, z0) to (x1, z1), axis-aligned, 0.2 m thick.
inline NavMeshBuildSource Wall(float x0, float z0, float x1, float z1) {
    const float sx = x1 - x0 > 0.0f ? x1 - x0 : 0.2f;
    const float sz = z1 - z0 > 0.0f ? z1 - z0 : 0.2f;
    return MakeBoxSource(Vector3((x0 + x1) * 0.5f, 1.5f, (z0 + z1) * 0.5f), Vector3(sx, 3.0f, sz));
}

// A 20 x 20 m floor split by a wall along x = 0 with a 2 m door at z in [-1, 1].
inline std::vector<NavMeshBuildSource> RoomWithDoor() {
    return {Floor(-10.0f, 10.0f, -10.0f, 10.0f), Wall(0.0f, 1.0f, 0.0f, 10.0f),
            Wall(0.0f, -10.0f, 0.0f, -1.0f)};
}

// Ground floor x in [0, 10] at height 0 and an upper floor x in [12, 22] at height 3, nowhere joined.
inline std::vector<NavMeshBuildSource> TwoFloors() {
    return {Floor(0.0f, 10.0f, -5.0f, 5.0f, 0.0f), Floor(12.0f, 22.0f, -5.0f, 5.0f, 3.0f)};
}

// Two 8 x 8 m rooms 20 m apart.
inline std::vector<NavMeshBuildSource> TwoRooms() {
    return {Floor(0.0f, 8.0f, 0.0f, 8.0f), Floor(28.0f, 36.0f, 0.0f, 8.0f)};
}

// The settings the tests build with: the defaults, with the game's named areas.
inline NavMeshSettings TestSettings() {
    NavMeshSettings s;
    s.areas.push_back({"Climb", 1.0f});     // 3
    s.areas.push_back({"Crouch", 1.0f});    // 4
    s.areas.push_back({"Mud", 10.0f});      // 5
    s.areas.push_back({"Teleport", 1.0f});  // 6
    return s;
}
inline constexpr int kClimb = 3;
inline constexpr int kMud = 5;
inline constexpr int kTeleport = 6;

// A world whose navigation mesh is installed in the frame loop.
class NavWorld : public ::testing::Test {
protected:
    void SetUp() override { mesh.Install(world, loop); }
    void TearDown() override { mesh.Uninstall(world, loop); }

    void Build(const std::vector<NavMeshBuildSource>& sources) {
        const NavMeshBuildReport report = mesh.Build(sources, "test level");
        ASSERT_TRUE(report.ok) << report.message;
        ASSERT_GT(report.polygons, 0);
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(dt);
        }
    }
    SceneObject& Object(const char* name, const Vector3& position) {
        SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        return o;
    }
    OffMeshLink& Link(const char* name, const Vector3& start, const Vector3& end, int area,
                      bool biDirectional = true) {
        SceneObject& o = Object(name, Vector3(0.0f));
        OffMeshLink& link = o.AddComponent<OffMeshLink>();
        link.startPoint = start;
        link.endPoint = end;
        link.area = area;
        link.biDirectional = biDirectional;
        mesh.Update(0.0f);  // take in the fields set after the component was added
        return link;
    }
    // A 0.4 m thick door leaf standing in the doorway of RoomWithDoor.
    NavMeshObstacle& Door(bool carving) {
        SceneObject& o = Object("Door", Vector3(0.0f, 1.0f, 0.0f));
        NavMeshObstacle& door = o.AddComponent<NavMeshObstacle>();
        door.size = Vector3(0.4f, 2.0f, 2.2f);
        door.carving = carving;
        return door;
    }

    World world;
    FrameLoop loop{world};
    NavMesh mesh{TestSettings()};
};

}  // namespace Zundrel::Engine::NavTestLevels
