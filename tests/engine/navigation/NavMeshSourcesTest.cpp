/*
 * Tests the NavMesh on levels read from scene files rather than built in code. The fixture copies
 * the test data to a temporary folder of its own, and scenes loaded from there fill the shared
 * world, whose static colliders are collected as build sources. From there the tests follow the
 * data onward: into areas, carved doors and links, into a saved build next to the scene file, and
 * into a mesh that follows a SceneManager. Obstacle and link changes reach the mesh when Frames
 * runs, so a test steps a frame before it queries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

using namespace NavTestLevels;
using ::testing::ElementsAre;

// The tests read this folder but write to the copy of it.
std::filesystem::path SourceData() {
    return Zundrel::Testing::SourceDir() / "tests/data/navigation";
}

// Levels read from scene files: the static colliders become the mesh.
class NavMeshSourcesTest : public NavWorld {
protected:
    // The types go in before anything is read, because the scenes hold both physics and navigation
    // components.
    NavMeshSourcesTest() {
        RegisterPhysicsTypes(types);
        RegisterNavigationTypes(types);
        // A copy of the data folder, so saved builds land outside the source tree.
        data = std::filesystem::temp_directory_path() /
               ("zundrel_navscenes_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same pid would make the copy throw, as
        // copying without an overwrite option refuses files that exist.
        std::filesystem::remove_all(data);
        std::filesystem::copy(SourceData(), data, std::filesystem::copy_options::recursive);
        assets = std::make_unique<AssetDatabase>(data, types);
        loader = std::make_unique<SceneLoader>(*assets);
    }
    // The body runs before the members are destroyed, so the path is still valid here.
    ~NavMeshSourcesTest() override { std::filesystem::remove_all(data); }

    // Takes a file name inside the scenes folder. The objects land in the fixture's world, and the
    // returned scene is what limits a build to them.
    Scene& Load(const char* file) { return loader->Load(world, std::string("scenes/") + file); }

    // Members are destroyed from the bottom up, so the loader goes before the database it was made
    // from, and the database before the types.
    TypeRegistry types;
    std::filesystem::path data;
    std::unique_ptr<AssetDatabase> assets;
    std::unique_ptr<SceneLoader> loader;
};

// ElementsAre checks the order as well as the names, which is what makes sources[3] below the mud.
TEST_F(NavMeshSourcesTest, OnlySolidCollidersOfStaticObjectsAreBuilt) {
    Scene& scene = Load("RoomWithDoor.scene.json");
    const std::vector<NavMeshBuildSource> sources = CollectNavMeshSources(world, &scene);
    std::vector<std::string> names;
    for (const NavMeshBuildSource& s : sources) {
        names.push_back(s.name);
    }
    // Not the door or the cart (they move), nor the barrel (its parent's modifier leaves it out), nor the
    // alarm zone (a trigger).
    EXPECT_THAT(names, ElementsAre("Floor", "WallNorth", "WallSouth", "Mud", "Crate"));
    EXPECT_EQ(sources[3].area, kMud);
    // A box gives 8 shared corners, and 6 faces of 2 triangles with 3 indices each make 36.
    EXPECT_EQ(sources[3].vertices.size(), 8u);
    EXPECT_EQ(sources[3].indices.size(), 36u);

    // Another scene's objects stay out of this scene's build.
    world.CreateScene("Other");
    // This object qualifies in every way but its scene: it is static and has a solid box. So it
    // adds nothing to the scene's own 5 sources, while a collection without a scene counts 6.
    SceneObject& elsewhere = world.CreateObject("Elsewhere", nullptr, world.FindScene("Other"));
    elsewhere.isStatic = true;
    elsewhere.AddComponent<BoxCollider>();
    EXPECT_EQ(CollectNavMeshSources(world, &scene).size(), sources.size());
    EXPECT_EQ(CollectNavMeshSources(world).size(), sources.size() + 1);
}

TEST_F(NavMeshSourcesTest, SceneBuildCarvesItsDoorAndKnowsItsAreas) {
    Scene& scene = Load("RoomWithDoor.scene.json");
    const NavMeshBuildReport report = mesh.Build(world, &scene);
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_THAT(report.message, ::testing::HasSubstr("scene 'RoomWithDoor'"));
    Frames(1);
    // Partial rather than Invalid: both ends are on the mesh, but the far side can't be reached.
    EXPECT_EQ(mesh.CalculatePath({-5, 0, 6}, {5, 0, 6}).status, NavMeshPathStatus::Partial)
        << "the door carves";

    struct Case {
        const char* what;
        Vector3 at;
        bool walkable;
        // Compared only when the point is walkable, so the 0 in the crate's row is never read.
        int area;
    };
    const Case cases[] = {
        {"under the ignored barrel", {-5, 0, 5}, true, kNavAreaWalkable},
        {"under the crate", {5, 0, 5}, false, 0},
        {"in the trigger zone", {5, 0, -5}, true, kNavAreaWalkable},
        {"under the moving cart", {-5, 0, -2}, true, kNavAreaWalkable},
        {"on the mud", {-5, 0, -5}, true, kMud},
    };
    for (const Case& c : cases) {
        // The short 0.2 m reach keeps a sample from catching mesh beside the crate or on its top 1
        // m higher.
        const std::optional<NavMeshHit> hit = mesh.SamplePosition(c.at, 0.2f);
        EXPECT_EQ(hit.has_value(), c.walkable) << c.what;
        if (hit && c.walkable) {
            EXPECT_EQ(hit->area, c.area) << c.what;
        }
    }
    EXPECT_TRUE(mesh.SamplePosition({5, 1, 5}, 0.2f).has_value())
        << "the crate's top is a small walkable island";
}

TEST_F(NavMeshSourcesTest, LaddersAndTeleportsFromTheScene) {
    Scene& scene = Load("TwoFloors.scene.json");
    ASSERT_TRUE(mesh.Build(world, &scene).ok);
    const Vector3 ground{1, 0, -3};
    const Vector3 upper{20, 3, -4};
    // Masking out one kind of link forces the path onto the other, so each link is tested by
    // itself.
    const NavMeshPath viaLadder = mesh.CalculatePath(ground, upper, ~NavAreaBit(kTeleport));
    ASSERT_EQ(viaLadder.status, NavMeshPathStatus::Complete);
    // Tells whether a path turns at a given point, within 0.15 m because the mesh doesn't lie
    // exactly on the floor. Finding both ends of a link among the corners shows that the path uses
    // it.
    const auto near = [](const std::vector<Vector3>& corners, const Vector3& p) {
        for (const Vector3& c : corners) {
            if (glm::distance(c, p) < 0.15f) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(near(viaLadder.corners, {9, 0, 0}));
    EXPECT_TRUE(near(viaLadder.corners, {13, 3, 0}));

    // The teleport spans many tiles, one way only.
    const NavMeshPath viaTeleport = mesh.CalculatePath(ground, upper, ~NavAreaBit(kClimb));
    ASSERT_EQ(viaTeleport.status, NavMeshPathStatus::Complete);
    EXPECT_TRUE(near(viaTeleport.corners, {2, 0, -4}));
    // With the ladder masked, the way down would need the teleport backwards. The next line allows
    // the ladder again and the same trip completes.
    EXPECT_EQ(mesh.CalculatePath(upper, ground, ~NavAreaBit(kClimb)).status, NavMeshPathStatus::Partial);
    EXPECT_EQ(mesh.CalculatePath(upper, ground).status, NavMeshPathStatus::Complete);

    // The balcony is a mesh collider joined to the upper floor.
    EXPECT_TRUE(mesh.SamplePosition({17, 3, 6.2f}, 0.2f).has_value());
    EXPECT_EQ(mesh.CalculatePath(ground, {17, 3, 6.2f}).status, NavMeshPathStatus::Complete);

    // Links follow their end objects only when told to.
    OffMeshLink& ladder = *world.FindObjectByName("Ladder")->GetComponent<OffMeshLink>();
    // The new spot is about 2.2 m from the old end at {13, 3, 0}, so the 0.15 m tolerance can't
    // mistake one for the other.
    world.FindObjectByName("LadderTop")->transform().SetPosition({14, 3, 2});
    Frames(1);
    EXPECT_TRUE(near(mesh.CalculatePath(ground, upper, ~NavAreaBit(kTeleport)).corners, {13, 3, 0}));
    ladder.autoUpdatePositions = true;
    Frames(1);
    EXPECT_TRUE(near(mesh.CalculatePath(ground, upper, ~NavAreaBit(kTeleport)).corners, {14, 3, 2}));
}

TEST_F(NavMeshSourcesTest, SavedBuildNextToTheSceneFile) {
    NavMeshBuildReport built;
    {
        Scene& scene = Load("RoomWithDoor.scene.json");
        // The last argument asks for the build to be saved. The calls further down leave it out
        // and so only read the file.
        built = mesh.LoadOrBuild(world, scene, data, true);
        ASSERT_TRUE(built.ok);
        EXPECT_FALSE(built.loaded);
        EXPECT_TRUE(std::filesystem::exists(data / "scenes/RoomWithDoor.navmesh"));
        // Unloaded so that loading the room again doesn't put every object in the world twice,
        // which would make the lookup of WallNorth by name ambiguous.
        world.UnloadScene(scene);
    }
    Scene& again = Load("RoomWithDoor.scene.json");
    // A separate mesh with the same settings, so its polygons can't be left over from the first
    // build.
    NavMesh second(TestSettings());
    const NavMeshBuildReport loaded = second.LoadOrBuild(world, again, data);
    EXPECT_TRUE(loaded.loaded);
    EXPECT_EQ(loaded.polygons, built.polygons);

    // Moving a static wall makes the saved build stale.
    world.FindObjectByName("WallNorth")->transform().SetPosition({1, 1.5f, 5.5f});
    CaptureSink log;
    NavMesh third(TestSettings());
    const NavMeshBuildReport rebuilt = third.LoadOrBuild(world, again, data);
    EXPECT_TRUE(rebuilt.ok);
    EXPECT_FALSE(rebuilt.loaded);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RoomWithDoor.navmesh' is stale"));
}

TEST_F(NavMeshSourcesTest, LoadedScenesBringTheirMeshAndAMenuClearsIt) {
    SceneManager scenes(world, *assets);
    // From here on no test line calls Build: loading a scene is what builds, saves or clears the
    // mesh.
    mesh.FollowSceneLoads(scenes, world, data, true);

    scenes.LoadSceneNow("scenes/RoomWithDoor.scene.json");
    ASSERT_TRUE(mesh.isBuilt());
    EXPECT_TRUE(std::filesystem::exists(data / "scenes/RoomWithDoor.navmesh"));
    Frames(1);
    EXPECT_EQ(mesh.CalculatePath({-5, 0, 6}, {5, 0, 6}).status, NavMeshPathStatus::Partial)
        << "the scene's door carves";

    // Props added on top keep the level's mesh; a menu in its place clears it.
    scenes.LoadSceneNow("scenes/Menu.scene.json", LoadSceneMode::Additive);
    EXPECT_TRUE(mesh.isBuilt());
    scenes.LoadSceneNow("scenes/Menu.scene.json");
    EXPECT_FALSE(mesh.isBuilt());
    // After clearing, a query reports Invalid instead of answering from the old level.
    EXPECT_EQ(mesh.CalculatePath({-5, 0, -5}, {5, 0, -5}).status, NavMeshPathStatus::Invalid);

    scenes.LoadSceneNow("scenes/RoomWithDoor.scene.json");
    EXPECT_TRUE(mesh.isBuilt());
    EXPECT_TRUE(mesh.SamplePosition({-5, 0, -5}, 0.2f).has_value());

    // The same menu load that cleared the mesh above now leaves it alone.
    mesh.StopFollowingSceneLoads();
    scenes.LoadSceneNow("scenes/Menu.scene.json");
    EXPECT_TRUE(mesh.isBuilt()) << "no longer following";
}

}  // namespace
}  // namespace Zundrel::Engine
