/*
 * Runs the scene loader service against a real world, scene manager and frame loop, with frames
 * stepped by hand. A request returns a task and leaves the work to the scene manager; the next
 * loop.Step carries it out, the sceneLoaded notification ends the task, and OnLoadScene passes the
 * build index to its listeners. The fixture collects those indexes in announced. Several tests
 * also count the handlers on sceneLoaded, to show that a load's own handler goes away when the
 * load succeeds, fails or loses its service.
 */
#include "foundation/scenes/SceneLoaderService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::SceneManagement {
namespace {

using Engine::LoadSceneMode;
using ::testing::ElementsAre;

std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/foundation/scene_loader";
}

// The build list of the game: 0 Launcher, 1 Menu, 2 Game; "scenes/Extra.scene.json" is outside it.
class SceneLoaderServiceTest : public ::testing::Test {
protected:
    SceneLoaderServiceTest() {
        scenes.Install(loop);
        // Loaded before the listener below is added, so Launcher is in the world while announced
        // still starts empty.
        scenes.LoadSceneNow(0);
        container.Bind<ISceneLoaderService>().To<SceneLoaderService>().AsSingle();
        loader = container.Resolve<ISceneLoaderService>();
        loader->OnLoadScene().Add([this](int index) { announced.push_back(index); });
    }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const auto& s : world.scenes()) {
            names.push_back(s->name);
        }
        return names;
    }

    // Declaration order matters: loop and scheduler refer to world, phases to both of them, scenes
    // to world and assets. The sink comes first, so it is in place while the others are built and
    // outlives them.
    Engine::CaptureSink log;
    Engine::TypeRegistry types;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::AssetDatabase assets{DataFolder(), types};
    Engine::SceneManager scenes{world, assets, Engine::SceneManager::ReadBuildList(assets)};
    Engine::Container container{world};
    ISceneLoaderService* loader = nullptr;
    std::vector<int> announced;  // OnLoadScene arguments
};

TEST_F(SceneLoaderServiceTest, LoadingByIndexEndsAtTheNextFrameWithOneAnnouncement) {
    const size_t handlers = scenes.sceneLoaded.Count();
    Engine::Task<> load = loader->LoadScene(2, LoadSceneMode::Single);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_TRUE(announced.empty());

    loop.Step(0.1f);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_THAT(announced, ElementsAre(2));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Loaded scene is Game"));
    // Single mode replaced Launcher; the DontDestroyOnLoad scene stays through such a load.
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Game"));
    EXPECT_EQ(scenes.sceneLoaded.Count(), handlers) << "the load's handler is gone";

    loop.Step(0.1f);
    EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(SceneLoaderServiceTest, AHandlerAddedDuringALoadHearsThatLoad) {
    Engine::Task<> load = loader->LoadScene("Menu", LoadSceneMode::Single);
    // -1 stands for "not called"; Menu has build index 1, so the two can't be confused. The
    // handler joins after the request and is still called, so the listeners are looked up when the
    // load ends.
    int late = -1;
    loader->OnLoadScene().Add([&](int index) { late = index; });
    loop.Step(0.1f);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(late, 1);
}

TEST_F(SceneLoaderServiceTest, TheFirstNotificationAfterTheRequestEndsTheLoadWhicheverSceneItIs) {
    scenes.LoadScene(1, LoadSceneMode::Single);  // asked for elsewhere, first in the queue
    // Menu is ahead of Game in the queue, so its notification is the first this load hears. The
    // task ends there and 1 is announced, although 2 was asked for.
    Engine::Task<> load = loader->LoadScene(2, LoadSceneMode::Single);
    loop.Step(0.1f);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_THAT(announced, ElementsAre(1));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Loaded scene is Menu"));
}

TEST_F(SceneLoaderServiceTest, AdditiveLoadsJoinAndUnloadEndsWhenTheEngineIsDone) {
    Engine::Task<> load = loader->LoadAditiveScene(1);
    loop.Step(0.1f);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    Engine::Task<> extra = loader->LoadAditiveScene("scenes/Extra.scene.json");
    loop.Step(0.1f);
    ASSERT_TRUE(extra.IsCompletedSuccessfully());
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Launcher", "Menu", "Extra"));
    // Extra has no index in the build list, so it is announced as -1.
    EXPECT_THAT(announced, ElementsAre(1, -1));

    loader->SetSceneActive("Extra");
    EXPECT_EQ(world.activeScene().name, "Extra");
    loader->SetSceneActive("Nowhere");
    EXPECT_EQ(world.activeScene().name, "Extra");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Nowhere"));

    Engine::Task<> byIndex = loader->UnloadScene(1);
    Engine::Task<> byName = loader->UnloadScene("Extra");
    EXPECT_FALSE(byIndex.IsCompleted());
    loop.Step(0.1f);
    EXPECT_TRUE(byIndex.IsCompletedSuccessfully());
    EXPECT_TRUE(byName.IsCompletedSuccessfully());
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Launcher"));
}

TEST_F(SceneLoaderServiceTest, ASceneTheBuildDoesNotHoldFailsTheLoadWithTheEnginesError) {
    const size_t handlers = scenes.sceneLoaded.Count();
    Engine::Task<> load = loader->LoadScene(9, LoadSceneMode::Single);
    loop.Step(0.1f);
    ASSERT_TRUE(load.IsFaulted());
    try {
        // The task only keeps the error, so it is rethrown here to read its text, which must name
        // the index 9; the build list ends at 2.
        std::rethrow_exception(load.Exception());
    } catch (const std::exception& e) {
        EXPECT_THAT(std::string(e.what()), ::testing::HasSubstr("9"));
    }
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(scenes.sceneLoaded.Count(), handlers);

    // A failed load must leave the service able to take the next request.
    Engine::Task<> next = loader->LoadScene(1, LoadSceneMode::Single);
    loop.Step(0.1f);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_THAT(announced, ElementsAre(1));
}

TEST_F(SceneLoaderServiceTest, AServiceGoneDuringALoadLeavesNoHandlerBehind) {
    const size_t handlers = scenes.sceneLoaded.Count();
    // Made outside the container, so the test owns it and can destroy it in mid-load.
    auto own = std::make_unique<SceneLoaderService>(world);
    Engine::Task<> load = own->LoadScene(2, LoadSceneMode::Single);
    EXPECT_EQ(scenes.sceneLoaded.Count(), handlers + 1);
    own.reset();
    EXPECT_EQ(scenes.sceneLoaded.Count(), handlers);
    loop.Step(0.1f);
    loop.Step(0.1f);
    // The request itself lives on in the scene manager: Game is still loaded, although the service
    // that asked is gone and its task does not succeed.
    EXPECT_FALSE(load.IsCompletedSuccessfully());
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Game"));
}

TEST(SceneLoaderServiceWithoutScenes, LoadingWithoutASceneManagerIsAClearError) {
    Engine::World world;
    SceneLoaderService loader(world);
    // The exception comes out of the LoadScene call itself; nothing here looks into the task for
    // it.
    EXPECT_THROW(
        {
            Engine::Task<> load = loader.LoadScene(1, LoadSceneMode::Single);
            (void)load;
        },
        std::logic_error);
}

}  // namespace
}  // namespace Zundrel::SceneManagement
