#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/World.h"
#include "engine/loop/SchedulerPhases.h"

namespace Zundrel::Engine {
namespace {

// A component whose member coroutine waits without a token, as much game code does.
class Waiter : public Component {
public:
    int* resumedCount = nullptr;
    Task<> WaitThenTouch() {
        co_await Delay(Seconds(1.0));
        ++*resumedCount;  // would be a use-after-free if it ran after destruction
        counter_ += 1;
    }

private:
    int counter_ = 0;
};

TEST(ComponentTaskTest, DestroyedComponentsTaskEndsCancelledWithoutResuming) {
    World world;
    FrameLoop loop(world);
    TaskScheduler scheduler(world.clock);
    SchedulerPhases phases(scheduler, loop);
    int resumed = 0;

    SceneObject& keep = world.CreateObject("keep");
    Waiter& survivor = keep.AddComponent<Waiter>();
    survivor.resumedCount = &resumed;
    Task<> kept = survivor.WaitThenTouch();

    SceneObject& doomed = world.CreateObject("doomed");
    Waiter& victim = doomed.AddComponent<Waiter>();
    victim.resumedCount = &resumed;
    Task<> lost = victim.WaitThenTouch();

    loop.Step(0.25f);
    world.Destroy(doomed);
    for (int i = 0; i < 8; ++i) {
        loop.Step(0.25f);
    }
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(kept.IsCompletedSuccessfully());
    EXPECT_TRUE(lost.IsCanceled());
}

}  // namespace
}  // namespace Zundrel::Engine
