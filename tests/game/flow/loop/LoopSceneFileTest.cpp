/*
 * Loads scene files from the test data folder into a live world and checks what comes out of them.
 * The fixture registers the component types and binds the services, the loader builds the objects,
 * and the container injects them before the test looks at anything. One test then runs frames and
 * watches the enemies and the routes work together; the other loads a file with a broken reference
 * and checks what the thrown error names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "game/flow/loop/EnemiesStarter.h"
#include "game/flow/loop/GameFlowLoopTypes.h"
#include "game/flow/loop/standins/LoopStandIns.h"
#include "game/flow/progress/RouteManager.h"
#include "tests/game/flow/loop/LoopFakes.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game {
namespace {

std::filesystem::path TestData() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "game" / "flow" / "loop";
}

// The game scene's loop pieces as the editor writes them, wired to the services by the container.
class LoopSceneFileTest : public ::testing::Test {
protected:
    LoopSceneFileTest() {
        RegisterGameFlowLoopTypes(types);
        StandIns::RegisterGameFlowLoopStandInTypes(types);
        // The player has to exist before it can be bound, and both bindings must be in place
        // before Load, because injection takes place inside it.
        player = &world.CreateObject("Player").AddComponent<Testing::FakePlayer>();
        player->journal = &journal;
        container.Bind<Player::IPlayer>().FromInstance(player);
        container.Bind<Zundrel::Data::ISaveLoadService>().FromInstance(&saveLoad);
    }
    Engine::Scene& Load(const std::string& path) {
        return loader.Load(world, path, 2,
                           [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                               // The loader hands over the objects it has built, and the container
                               // fills in their services here, so the tests need no wiring of
                               // their own.
                               container.InjectObjects(objects);
                           });
    }

    Engine::CaptureSink log;
    Testing::Journal journal;
    Testing::FakeSaveLoad saveLoad;
    Engine::TypeRegistry types;
    Engine::AssetDatabase assets{TestData(), types};
    Engine::SceneLoader loader{assets};
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Container container{world};
    Testing::FakePlayer* player = nullptr;
};

TEST_F(LoopSceneFileTest, TheSceneFileWiresTheEnemiesAndTheRoutes) {
    // Stored before the load, so that the route manager finds the value 2 when it reads its
    // medals.
    saveLoad.SaveIntProperty("MaxDifficultyAchieved_1", 2);
    Load("GameScene.scene.json");
    loop.Step(0.05f);

    auto* starter = world.FindObjectOfType<EnemiesStarter>();
    ASSERT_NE(starter, nullptr);
    ASSERT_EQ(starter->Enemies().size(), 2u);
    EXPECT_EQ(starter->Enemies()[1]->name, "Hidden");
    int deaths = 0;
    starter->OnPlayerIsDead().Add([&] { ++deaths; });
    starter->StartEnemies({}).Forget();
    // 60 frames of 0.05 s make 3 s, enough for the kill due at about 2.5 s and for a second,
    // unwanted death to have some time to show.
    for (int i = 0; i < 60; ++i) {
        loop.Step(0.05f);
    }
    EXPECT_EQ(deaths, 1) << "the guard kills two seconds after its start, the kill taking half a second";

    starter->HideEnemiesOnCutscene();
    EXPECT_FALSE(starter->Enemies()[1]->activeSelf()) << "the marked enemy is hidden";
    EXPECT_TRUE(starter->Enemies()[0]->activeSelf());

    auto* routes = world.FindObjectOfType<RouteManager>();
    ASSERT_NE(routes, nullptr);
    EXPECT_EQ(routes->GetMaxDifficulty(1), 2) << "the stored medal is loaded";
    EXPECT_EQ(routes->GetMedalName(1), "SilverMedal");
    ASSERT_NE(routes->GetCurrentRouteSC(), nullptr);
    EXPECT_EQ(routes->GetCurrentRouteSC()->routeIndex, 1);
}

TEST_F(LoopSceneFileTest, ADanglingEnemyReferenceIsRefusedNamingFileObjectAndField) {
    try {
        Load("BadEnemyList.scene.json");
        // FAIL leaves the test at once, so a load that succeeds cannot pass. An exception of
        // another type is not caught here and fails the test as well.
        FAIL() << "the scene loaded";
    } catch (const Engine::LoadError& error) {
        EXPECT_NE(error.file.find("BadEnemyList.scene.json"), std::string::npos) << error.file;
        EXPECT_EQ(error.object, "Enemies");
        EXPECT_NE(error.field.find("enemiesAIsObjects"), std::string::npos) << error.field;
    }
}

}  // namespace
}  // namespace Zundrel::Game
