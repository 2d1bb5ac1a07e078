/*
 * Follows an ice cube through melting in a gas volume: it must slow down first, then wait, then
 * shrink while its puddle grows, and finally achieve an event. The constructor wires the cube, its
 * child objects and the fakes before Live, and the tests drive it by setting its velocity, calling
 * the trigger handlers and stepping frames of 0.1 s.
 */
#include "game/world/triggers/MeltOnTriggerStay.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

// An ice cube above the floor, its graphics, puddle and melting effect, and a gas volume beside it.
class MeltOnTriggerStayTest : public Testing::WorldFixture {
protected:
    MeltOnTriggerStayTest() {
        // A box of height 1 centred at -0.5 has its top at 0, the height at which the puddle is
        // expected.
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Engine::BoxCollider>().size = {10.0f, 1.0f, 10.0f};
        gas.tag = "Gas";
        gasVolume = &gas.AddComponent<Engine::BoxCollider>();
        gasVolume->isTrigger = true;
        // Far from the cube at x 1, so the two do not touch; the tests report the contact
        // themselves.
        gas.transform().SetPosition({20.0f, 0.0f, 0.0f});

        Engine::SceneObject& cube = Dormant("IceCube");
        cube.transform().SetPosition({1.0f, 0.5f, 2.0f});
        box = &cube.AddComponent<Engine::BoxCollider>();
        box->size = Engine::Vector3(0.15f);
        body = &cube.AddComponent<Engine::Rigidbody>();
        // Without gravity the cube keeps its height and the velocity a test gives it.
        body->useGravity = false;
        item = &cube.AddComponent<Testing::FakeInteractable>();
        graphics = &world.CreateObject("Graphics", &cube, &scene);
        puddle = &world.CreateObject("Puddle", &cube, &scene);
        puddle->SetActive(false);
        vfx = &world.CreateObject("Steam", &cube, &scene);
        vfx->SetActive(false);
        melt = &cube.AddComponent<MeltOnTriggerStay>();
        melt->otherTag = "Gas";
        melt->eventToAchieveOnMelt = "Melted";
        melt->waterDecal = puddle;
        melt->iceCubeGraphics = graphics;
        melt->vfxMelting = vfx;
        melt->iceCubeItem = &cube;
        melt->meltingSoundName = "Melting";
        melt->checkableEventsProvider = &events;
        melt->audioProvider = &audio;
        Live(cube);
        Frames(1);
        Watch("Melted");
    }

    Engine::PhysicsWorld physics{world};
    Audio::Testing::FakeAudioProvider audio;
    Engine::SceneObject& floor = Object("Floor");
    Engine::SceneObject& gas = Object("Gas");
    Engine::BoxCollider* gasVolume = nullptr;
    Engine::BoxCollider* box = nullptr;
    Engine::Rigidbody* body = nullptr;
    Testing::FakeInteractable* item = nullptr;
    Engine::SceneObject* graphics = nullptr;
    Engine::SceneObject* puddle = nullptr;
    Engine::SceneObject* vfx = nullptr;
    MeltOnTriggerStay* melt = nullptr;
};

TEST_F(MeltOnTriggerStayTest, ACubeSlidingInTheGasMeltsOnceItSlowsDownAndLeavesAPuddle) {
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    melt->OnTriggerEnter(*gasVolume);
    Frames(5);
    EXPECT_FALSE(vfx->activeSelf()) << "still sliding";
    // A speed of 1 still counts as sliding and 0.1 does not, so the limit lies between them.
    body->SetVelocity({0.1f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(vfx->activeSelf());
    world.clock.timeScale = 0.0f;  // the first wait counts real time
    // The puddle is missing after 19 frames and present after 21, so the wait is about 2 s, and it
    // passes although game time stands still.
    Frames(19);
    EXPECT_FALSE(puddle->activeSelf());
    Frames(2);
    world.clock.timeScale = 1.0f;
    EXPECT_TRUE(puddle->activeSelf());
    EXPECT_EQ(puddle->transform().parent(), nullptr);
    EXPECT_NEAR(puddle->transform().position().y, 0.0f, 1e-3f) << "on the floor below the cube";
    EXPECT_FALSE(item->enabled) << "not taken while it melts";
    Frames(100);  // 10 s of melting: 70 left
    // The graphics shrink from 1 towards 0.1: with 70 of 100 left, 0.1 + 0.9 * 0.7 = 0.73.
    EXPECT_NEAR(graphics->transform().localScale().x, 0.73f, 0.01f);
    EXPECT_NEAR(puddle->transform().localScale().x, 0.59f, 0.01f);
    EXPECT_NEAR(box->size.x, 0.12f, 0.002f);
    EXPECT_TRUE(lines.empty());
    // Losing 30 in 10 s leaves about 23.3 s for the other 70, so 24 s more finish the melting.
    Frames(240);
    EXPECT_EQ(lines, (Testing::Lines{"Melted achieved"}));
    EXPECT_FALSE(vfx->activeSelf());
    EXPECT_TRUE(item->enabled);
    EXPECT_NEAR(graphics->transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Melting"}));
    EXPECT_EQ(audio.calls.back().method, "Stop3DSoundOfTransform");
    Frames(50);
    EXPECT_EQ(lines.size(), 1u) << "it melts once";

    // The puddle no longer has a parent, so it would outlive the cube unless the component removed
    // it.
    world.Destroy(melt->gameObject());
    Frames(1);
    EXPECT_EQ(world.FindObjectByName("Puddle"), nullptr) << "the puddle goes with the cube";
}

TEST_F(MeltOnTriggerStayTest, ACubeThatLeavesTheGasBeforeItSlowsNeverMelts) {
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    melt->OnTriggerEnter(*gasVolume);
    Frames(3);
    melt->OnTriggerExit(*gasVolume);
    body->SetVelocity({0.0f, 0.0f, 0.0f});
    // Forty seconds exceed the wait and the whole melting together, so silence here means it never
    // began. The cube is at rest by now; having left the gas is what prevents it.
    Frames(400);
    EXPECT_FALSE(vfx->activeSelf());
    EXPECT_FALSE(melt->startedMelting);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace Zundrel::Game::Environment
