/*
 * Checks that the flares manager copies the flares switch onto the flare objects one second of
 * game time after it wakes and after each write to the switch. The fixture wires a small engine by
 * hand: the frame loop drives the scheduler, the time adapter supplies the waits, and the
 * container injects the extra settings. Tests write the switch, step frames of 0.1 s and look at
 * which flares are active. The flares start in opposite states, so a refresh shows on at least one
 * of them.
 */
#include "foundation/settings/VornFlaresManager.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "foundation/settings/VornExtraExtraSettings.h"
#include "foundation/time/TimeAdapter.h"

namespace Vorn::Code::Managers {
namespace {

namespace Engine = Zundrel::Engine;

// A level with three flares (one of them destroyed before the manager looks) and the game's real waits.
class VornFlaresManagerTest : public ::testing::Test {
protected:
    VornFlaresManagerTest() {
        world.CreateScene("Level");
        container.Bind<Interfaces::IVornExtraSettings>().FromInstance(&extra);
        container.Bind<Zundrel::Utils::ITimeAdapter>().FromInstance(&time);
        first.SetActive(false);
        second.SetActive(true);
    }

    // Follows the order the manager needs: the object is created dormant, so its flare list and
    // injected services are in place before Awaken starts the first wait. One flare is destroyed
    // only after that, which leaves the list with both a null entry and an entry whose object has
    // died by the time the wait ends.
    VornFlaresManager& MakeManager() {
        Engine::SceneObject& object = world.CreateDormant("Flares", nullptr, world.activeScene());
        VornFlaresManager& manager = object.AddComponent<VornFlaresManager>();
        manager.flaresInScene = {&first, nullptr, &gone, &second};
        container.Inject(manager);
        world.Awaken(object);
        world.DestroyImmediate(gone);
        return manager;
    }

    // Frames of 0.1 s of game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }

    // Being declared before the world, it is destroyed after it, so a manager that dies with the
    // world can still remove its listener.
    VornExtraExtraSettings extra;  // a service outlives the level's objects
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Container container{world};
    Zundrel::Utils::TimeAdapter& time =
        world.CreateObject("Time").AddComponent<Zundrel::Utils::TimeAdapter>();
    Engine::SceneObject& first = world.CreateObject("Flare 1");
    Engine::SceneObject& gone = world.CreateObject("Flare gone");
    Engine::SceneObject& second = world.CreateObject("Flare 2");
};

TEST_F(VornFlaresManagerTest, AppliesTheSwitchASecondAfterCreationSkippingMissingEntries) {
    MakeManager();
    // 8 frames are 0.8 s, short of the wait; 4 more make 1.2 s. The switch starts as false, so the
    // second flare goes dark and the first stays dark.
    Frames(8);
    EXPECT_TRUE(second.activeSelf()) << "not before a second of game time";
    Frames(4);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(VornFlaresManagerTest, EveryWriteOfTheSwitchReappliesItASecondLater) {
    MakeManager();
    Frames(12);
    // The creation refresh has ended by now, so the change to true at the end of this test step
    // can come only from the write.
    extra.SetAreFlaresAllowed(true);
    Frames(8);
    EXPECT_FALSE(first.activeSelf());
    Frames(4);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());

    // Someone switched a flare off; writing the same value puts it back.
    first.SetActive(false);
    extra.SetAreFlaresAllowed(true);
    Frames(12);
    EXPECT_TRUE(first.activeSelf());
}

// The waits overlap: true is written at 0 s and false at 0.5 s. The first wait ends at 1.0 s and
// reads the switch then, not at the time of its write, so the flares never flash on. The second
// ends at 1.5 s and applies false again.
TEST_F(VornFlaresManagerTest, TwoRefreshesEachApplyTheValueWhenTheirWaitEnds) {
    MakeManager();
    Frames(12);
    extra.SetAreFlaresAllowed(true);
    Frames(5);
    extra.SetAreFlaresAllowed(false);
    Frames(7);  // the first refresh ends and sees false already
    EXPECT_FALSE(second.activeSelf());
    Frames(6);
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(VornFlaresManagerTest, ADestroyedManagerNeitherAppliesNorListens) {
    VornFlaresManager& manager = MakeManager();
    Frames(3);
    // Destroyed after 0.3 s, in the middle of the first wait. An applied refresh would have
    // switched the second flare off, so its still being active shows that the wait was dropped.
    world.DestroyImmediate(manager.gameObject());
    Frames(12);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf());
    EXPECT_EQ(extra.OnUpdateFlares().Count(), 0u);
    // With no listener left, this write must not reach the flares; the first one would turn on if
    // it did.
    extra.SetAreFlaresAllowed(true);
    Frames(12);
    EXPECT_FALSE(first.activeSelf());
}

}  // namespace
}  // namespace Vorn::Code::Managers
