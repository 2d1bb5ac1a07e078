/*
 * These tests check a behaviour that, at intervals, forces an enemy to hear a noise at whichever
 * listed spot is nearest to it. The enemy is an object with a fake hearing component that records
 * the positions it is given. The behaviour waits through a task scheduler tied to the world's
 * clock and the frame loop, so a noise can come only while a test steps frames.
 */
#include "game/world/noise/ForceEnemyListenNoise.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "tests/foundation/FakeTimeAdapter.h"

namespace Zundrel::Game::Environment::Noise {
namespace {

// An enemy's hearing that keeps the forced noises' positions.
class FakeHearing final : public Engine::Component, public IA::Enemy::IEnemyListenNoiseAbility {
public:
    // One entry for each forced noise, in order, so the size counts the noises as well.
    std::vector<Engine::Vector3> forced;
    void BeginAbility() override {}
    void StopAbility() override {}
    void ModifyNoiseDistance(float) override {}
    float MinDistanceToHear() const override { return 0.0f; }
    void SetMinDistanceToHear(float) override {}
    float MaxDistanceToHear() const override { return 0.0f; }
    void SetMaxDistanceToHear(float) override {}
    // Both getters hand out the same event, which is enough because nothing here raises it; the
    // noises under test arrive through ForceListenNoise.
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearNoise() override { return hear_; }
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearAlarm() override { return hear_; }
    void ForceListenNoise(Engine::Vector3 position, Scene::Location) override { forced.push_back(position); }

private:
    Engine::Event<Engine::Vector3, Scene::Location> hear_;
};

// An enemy at the origin and two spots to noise at, 3 m and 5 m away, on 0.5 s frames.
class ForceEnemyListenNoiseTest : public ::testing::Test {
protected:
    ForceEnemyListenNoiseTest() {
        Engine::SceneObject& enemy = world.CreateObject("Enemy");
        hearing = &enemy.AddComponent<FakeHearing>();
        Engine::SceneObject& near = world.CreateObject("Near");
        near.transform().SetPosition({3.0f, 0.0f, 0.0f});
        Engine::SceneObject& far = world.CreateObject("Far");
        far.transform().SetPosition({0.0f, 0.0f, 5.0f});
        forcer =
            &world.CreateObject("Forcer").AddComponent<ForceEnemyListenNoiseEverySecondsInClosestTransform>();
        forcer->timeAdapter = &time;
        forcer->enemyListenNoiseAbility = &enemy;
        // The far spot is listed first, so simply taking the first entry would give the wrong
        // position.
        forcer->transformsToNoise = {&far, &near};
    }
    // Adding 0.5 before the cast rounds to the nearest whole number of frames: 3.5 s gives 7
    // steps. Without it a quotient slightly below a whole number would lose a frame.
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.5f + 0.5f); ++i) {
            loop.Step(0.5f);
        }
    }

    // The order of these members matters: the loop needs the world, the scheduler needs its clock,
    // and the phases join scheduler and loop. They are destroyed in reverse, so none outlives what
    // it refers to.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Utils::Testing::FakeTimeAdapter time;
    FakeHearing* hearing = nullptr;
    ForceEnemyListenNoiseEverySecondsInClosestTransform* forcer = nullptr;
};

// The waits are 4, 2, 1 and 1 s, so noises fall at 4, 6, 7 and 8 s after the start. A second loop
// from the repeated start would add noises and break the count of four.
TEST_F(ForceEnemyListenNoiseTest, EachIntervalTheClosestSpotIsHeardAndHalvingStopsAtOneSecond) {
    forcer->reduceTimeEachNoise = true;
    forcer->timeBetweenNoises = 4.0f;
    forcer->BeginEnvironmentBehaviour();
    forcer->BeginEnvironmentBehaviour();  // a second start runs no second loop
    Wait(3.5f);
    EXPECT_TRUE(hearing->forced.empty()) << "the first noise comes one full interval after the start";
    Wait(0.5f + 2.0f + 1.0f + 1.0f);  // 4, 2, 1, 1
    ASSERT_EQ(hearing->forced.size(), 4u);
    EXPECT_EQ(hearing->forced[0], Engine::Vector3(3.0f, 0.0f, 0.0f));
    // The halving is written back to the public field, so after a run it holds the shortened
    // interval and no longer the 4 s that were set.
    EXPECT_FLOAT_EQ(forcer->timeBetweenNoises, 1.0f);
    forcer->StopEnvironmentBehaviour();
    Wait(5.0f);
    EXPECT_EQ(hearing->forced.size(), 4u) << "stopped during a wait, no further noise";
}

// Three full intervals pass without a spot to choose from. The behaviour skips the noise but goes
// on running, as the last check shows.
TEST_F(ForceEnemyListenNoiseTest, AnEmptyListMakesNoNoise) {
    forcer->transformsToNoise.clear();
    forcer->timeBetweenNoises = 1.0f;
    forcer->BeginEnvironmentBehaviour();
    Wait(3.0f);
    EXPECT_TRUE(hearing->forced.empty());
    EXPECT_TRUE(forcer->DoingNoise());
}

}  // namespace
}  // namespace Zundrel::Game::Environment::Noise
