/*
 * Loads level files into a world and checks that the physics built from them behaves as the files
 * describe. The fixture ties the type registry, asset database, scene loader, world and frame loop
 * together, while each test decides when the physics world is made: before the level loads or
 * after it. From then on the frame loop drives the physics, and results are read from transforms,
 * ray casts, contact events and captured log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

using ::testing::Contains;

std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/physics";
}

// Levels loaded from tests/data/physics with the scene loader.
class PhysicsSceneFilesTest : public ::testing::Test {
protected:
    PhysicsSceneFilesTest() : assets(DataFolder(), types), loader(assets) {
        RegisterPhysicsTypes(types);
        // Layer names are shared by the whole process, so the destructor puts the defaults back
        // for the tests that follow. The name is set before any level is loaded.
        Layers::SetName(10, "Zones");
        world.Set<AssetDatabase>(&assets);
        world.clock.fixedDeltaTime = kStep;
    }
    ~PhysicsSceneFilesTest() override {
        // Physics is released first, while the world and loop it was installed into still exist.
        physics.reset();
        Layers::ResetToDefaults();
    }
    // Kept out of the constructor so that a test can load its level first and have the physics
    // pick up what is already there.
    void MakePhysics() {
        physics = std::make_unique<PhysicsWorld>(world);
        physics->Install(loop);
    }
    SceneObject& Find(const std::string& name) {
        SceneObject* o = world.FindObjectByName(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // The order matters: the database is built on the types and the loader on the database, and
    // the world holds a plain pointer to the database, so it must be destroyed before it.
    TypeRegistry types;
    AssetDatabase assets;
    SceneLoader loader;
    World world;
    FrameLoop loop{world};
    std::unique_ptr<PhysicsWorld> physics;
    std::vector<std::string> events;
};

TEST_F(PhysicsSceneFilesTest, ThePlayerWalksTheCorridorWhileACrateFalls) {
    MakePhysics();
    loader.Load(world, "scenes/Corridor.scene.json");
    SceneObject& player = Find("Player");
    auto* cc = player.GetComponent<CharacterController>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->stepOffset, 0.35f);
    auto& zoneLog = Find("Zone").AddComponent<ContactLog>();
    zoneLog.log = &events;

    float highest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        loop.Step(kStep);
        // Each frame asks for 0.08 m forward and 0.18 m down, the downward part keeping the player
        // on the ground. Over 150 frames that is 12 m, enough to pass the 11 m mark.
        cc->Move(Vector3(0, -9, 4) * kStep);
        const Vector3 p = player.transform().position();
        // Height is sampled only around the step, so the peak cannot come from elsewhere in the
        // corridor. The step is 0.25 high, within the stepOffset of 0.35 read from the level.
        if (p.z > 4.5f && p.z < 7.5f) {
            highest = std::max(highest, p.y);
        }
    }
    EXPECT_NEAR(highest, 0.25f + cc->skinWidth, 0.02f) << "up onto the step";
    EXPECT_GT(player.transform().position().z, 11.0f);
    EXPECT_NEAR(player.transform().position().y, cc->skinWidth, 0.02f) << "and down again";
    EXPECT_THAT(events, Contains("Zone:TriggerEnter:Player"));
    EXPECT_THAT(events, Contains("Zone:TriggerExit:Player"));

    EXPECT_NEAR(Find("Crate").transform().position().y, 0.0f, 0.02f) << "its box sits 0.25 above its origin";

    const RaycastHit ramp = physics->Raycast({5, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp.collider, Find("Ramp").GetComponent<MeshCollider>());
    EXPECT_NEAR(ramp.point.y, 1.0f, 1e-3f);
    // A z part of -0.447 is 1 / sqrt(5), the normal of a slope rising 1 for every 2 m towards +z.
    EXPECT_NEAR(ramp.normal.z, -0.447f, 1e-2f);
    // The same ray is cast twice with triggers included, so the layer mask alone decides between a
    // miss and a hit.
    EXPECT_FALSE(physics->Raycast({0, 1, 9}, {0, 0, 1}, 2.0f, ~Layers::GetMask("Zones"),
                                  QueryTriggerInteraction::Collide))
        << "the zone is on its own layer";
    EXPECT_TRUE(physics->Raycast({0, 1, 9}, {0, 0, 1}, 2.0f, Layers::GetMask("Zones"),
                                 QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsSceneFilesTest, APhysicsWorldMadeLaterTakesInWhatIsLoaded) {
    loader.Load(world, "scenes/Corridor.scene.json");
    MakePhysics();
    // Counted before any frame has run: making the physics must itself take in the colliders and
    // bodies already loaded.
    EXPECT_EQ(physics->colliderCount(), 6);
    EXPECT_EQ(physics->bodyCount(), 1);
    EXPECT_NE(Find("Crate").GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(physics->Raycast({-5, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsSceneFilesTest, BadCollidersAreRefusedByNameAndTheRestRuns) {
    MakePhysics();
    // In place before the load, since the refusals are logged while the level comes in.
    CaptureSink capture;
    loader.Load(world, "scenes/BadColliders.scene.json");
    const struct {
        const char* object;
        const char* reason;
    } expected[] = {
        {"BoxCollider on 'Flat' refused", "size (1.000000, 0.000000, 1.000000) must be above zero"},
        {"SphereCollider on 'Inverted' refused", "radius -1.000000"},
        {"CapsuleCollider on 'Sideways' refused", "direction 5 must be 0 (x), 1 (y) or 2 (z)"},
        {"BoxCollider on 'Squashed' refused", "scale (1.000000, 0.000000, 1.000000) flattens it"},
        {"MeshCollider on 'NoTriangles' refused", "triangles has no triangles"},
        {"MeshCollider on 'Degenerate' refused", "has only degenerate triangles"},
        {"MeshCollider on 'Corrupt' refused",
         "mesh 'meshes/Broken.asset.json'[2] = 7 is outside the 3 vertices"},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(capture.Contains(LogLevel::Error, e.object)) << e.object;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, e.reason)) << e.reason;
    }
    EXPECT_EQ(physics->colliderCount(), 2);
    for (int i = 0; i < 100; ++i) {
        loop.Step(kStep);
    }
    EXPECT_NEAR(Find("Crate").transform().position().y, 0.5f, 0.02f) << "the world keeps running";
    // The count is taken after 100 more frames, so a refused collider that was tried again each
    // frame would show up here.
    EXPECT_EQ(capture.Count(LogLevel::Error), std::size(expected)) << "each refusal is logged once";
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
