/*
 * Runs the review manager and its store prompt against a simulated store, and checks when a review
 * is shown and what is logged. Boot joins both components on a dormant object and wakes it; Frames
 * then steps the loop so the store's replies can arrive. The tests read the outcome from the
 * store's shown count, the prompt's info flag and the captured log.
 */
#include "services/review/InAppReview.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/sdk/StoreReviewSdk.h"

namespace Zundrel::Services {
namespace {

// The manager and the Android prompt on one object, over the local store stand-in.
class InAppReviewTest : public ::testing::Test {
protected:
    InAppReviewTest() { store.Install(world, loop); }

    void Boot() {
        Engine::SceneObject& object = world.CreateDormant("Review", nullptr, scene);
        manager = &object.AddComponent<InAppReviewManager>();
        prompt = &object.AddComponent<GPInAppReview>();
        prompt->inAppReviewManager = manager;
        // The manager link is set before the object wakes, and the frames after it let the
        // start-up fetch finish.
        world.Awaken(object);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }

    Engine::CaptureSink log;
    // Members are built in this order: the phases need the scheduler and the loop, which in turn
    // need the world.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Sdk::StoreReviewSdk store{world.clock};
    Engine::Scene& scene = world.CreateScene("Launcher");
    InAppReviewManager* manager = nullptr;
    GPInAppReview* prompt = nullptr;
};

TEST_F(InAppReviewTest, TheInfoFetchedAtStartUpServesOneShowOnly) {
    Boot();
    ASSERT_TRUE(prompt->HasReviewInfo()) << "fetched once at start-up";
    manager->Show();
    Frames(3);
    EXPECT_EQ(store.shownCount(), 1);
    EXPECT_FALSE(prompt->HasReviewInfo());

    log.Clear();
    manager->Show();
    Frames(3);
    EXPECT_EQ(store.shownCount(), 1) << "a show without info asks nothing of the store";
    EXPECT_TRUE(log.Contains("no review info yet"));
}

TEST_F(InAppReviewTest, StoreErrorsAreLoggedByName) {
    // The reply must be set before Boot, because the fetch happens at start-up. Code 1 is logged
    // as Unavailable.
    store.settings.request = {false, 1, "", {}};
    Boot();
    EXPECT_FALSE(prompt->HasReviewInfo());
    EXPECT_TRUE(log.Contains("errror de request Unavailable"));

    // The request now succeeds, so Initialize obtains info and the failure moves to the launch,
    // where code 3 is logged as Internal.
    store.settings.request = {};
    store.settings.launch = {false, 3, "", {}};
    manager->Initialize();
    Frames(3);
    manager->Show();
    Frames(3);
    EXPECT_TRUE(log.Contains("errror de Show Internal"));
    EXPECT_EQ(store.shownCount(), 0);
}

TEST_F(InAppReviewTest, TheOtherStoresStandByRefusesToInitialise) {
    ItunesInAppReview other;
    other.Show();
    EXPECT_THROW(other.Initialize(), std::logic_error);
}

}  // namespace
}  // namespace Zundrel::Services
