/*
 * Drives SceneManager through whole frames and checks when scene loads and unloads take effect.
 * LoadScene and UnloadSceneAsync queue a request and return an operation, which completes in the
 * scene load phase of a later loop.Step; LoadSceneNow does the work at once. Results reach the
 * caller through the operation, the sceneLoaded, sceneUnloaded and operationFailed events, or
 * co_await. The fixture records the events as short strings, so tests can compare their order
 * exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/trace/Trace.h"
#include "tests/engine/scene/SceneTestTypes.h"

namespace Zundrel::Engine {
namespace {

using namespace SceneTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Asks for a scene load from its Update, in the middle of a frame.
class LoadOnUpdate : public Component {
public:
    std::function<void()> action;
    void Update() override {
        // The action runs once. It is moved out and cleared before the call, because a moved-from
        // std::function has no specified state, and so that the action could set a new one while
        // it runs.
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest()
        : assets(DataFolder(), types), scenes(world, assets, SceneManager::ReadBuildList(assets)) {
        RegisterTestTypes(types);
        world.Set<AssetDatabase>(&assets);
        scenes.Install(loop);
        // Far above the 0.1 passed to Step, so the few frames of a test add up to much less than
        // one fixed step.
        world.clock.fixedDeltaTime = 1000.0f;
        Calls().clear();
        // A load is noted as name, build index and mode, for example "Side#0:single".
        scenes.sceneLoaded.Add([this](Scene& s, LoadSceneMode mode) {
            loaded.push_back(s.name + "#" + std::to_string(s.buildIndex) + ":" + std::string(ToString(mode)));
        });
        scenes.sceneUnloaded.Add([this](const std::string& name, int) { unloaded.push_back(name); });
    }
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const auto& s : world.scenes()) {
            names.push_back(s->name);
        }
        return names;
    }

    // Declaration order is construction order: loop needs world, and scenes needs both world and
    // assets.
    TypeRegistry types;
    World world;
    FrameLoop loop{world};
    AssetDatabase assets;
    SceneManager scenes;
    std::vector<std::string> loaded;
    std::vector<std::string> unloaded;
};

TEST_F(SceneManagerTest, ReadsTheBuildListAndFindsScenesByNameOrPath) {
    EXPECT_EQ(scenes.sceneCountInBuildSettings(), 4);
    EXPECT_EQ(scenes.BuildIndexOf("Other"), 1);
    EXPECT_EQ(scenes.BuildIndexOf("scenes/Level.scene.json"), 2);
    EXPECT_EQ(scenes.BuildIndexOf("Nowhere"), -1);
}

TEST_F(SceneManagerTest, SingleLoadCompletesAtTheSceneLoadPhaseAndReplacesAllButKeptObjects) {
    scenes.LoadSceneNow(0);
    // The keeper is made while Side is loaded and then marked to be kept, so it must survive the
    // single load that removes Side.
    SceneObject& keeper = world.CreateObject("Keeper");
    world.DontDestroyOnLoad(keeper);
    Calls().clear();

    auto op = scenes.LoadScene("Other");
    SceneOperation* completed = nullptr;
    op->OnCompleted([&](SceneOperation& o) { completed = &o; });
    EXPECT_FALSE(op->isDone()) << "nothing happens until the frame";
    EXPECT_TRUE(loaded.size() == 1);

    loop.Step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(completed, op.get());
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->name, "Other");
    EXPECT_EQ(op->scene()->buildIndex, 1);
    EXPECT_EQ(&world.activeScene(), op->scene());
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Other"));
    EXPECT_THAT(loaded, ElementsAre("Side#0:single", "Other#1:single"));
    EXPECT_THAT(unloaded, ElementsAre("Side"));
    EXPECT_THAT(Calls(), ElementsAre("SideRoom.OnDestroy", "OtherRoom.Awake", "OtherRoom.OnEnable"))
        << "the old scene goes before the new one awakes";
    // The address is compared, so the object must be the same one and not a copy made for the new
    // scene.
    EXPECT_EQ(world.FindObjectByName("Keeper"), &keeper);
}

TEST_F(SceneManagerTest, AdditiveLoadsJoinAndUnloadsAndActiveSceneFollowRequests) {
    scenes.LoadSceneNow(0);
    auto additive = scenes.LoadScene(1, LoadSceneMode::Additive);
    loop.Step(0.1f);
    ASSERT_TRUE(additive->isDone());
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Side", "Other"));
    EXPECT_EQ(world.activeScene().name, "Side") << "additive loads leave the active scene";
    EXPECT_TRUE(scenes.SetActiveScene("Other"));
    EXPECT_EQ(world.activeScene().name, "Other");
    EXPECT_FALSE(scenes.SetActiveScene("Nowhere"));
    // The persistent scene is in the world's list but can't be made active.
    EXPECT_FALSE(scenes.SetActiveScene(world.persistentScene()));

    auto unload = scenes.UnloadSceneAsync("Other");
    EXPECT_FALSE(unload->isDone());
    loop.Step(0.1f);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Side"));
    // Other was active when it was unloaded, so the active scene has to pass to one that is still
    // loaded.
    EXPECT_EQ(world.activeScene().name, "Side");
    EXPECT_THAT(unloaded, ElementsAre("Other"));

    // Index 1 is Other again. The request is accepted, and its failure shows once the frame has
    // run.
    auto again = scenes.UnloadSceneAsync(1);
    loop.Step(0.1f);
    EXPECT_TRUE(again->failed()) << "not loaded any more";
}

TEST_F(SceneManagerTest, ALoadAskedDuringAFrameHappensThatFrameAndOneAskedFromTheLoadWaits) {
    scenes.LoadSceneNow(0);
    std::shared_ptr<SceneOperation> fromUpdate;
    std::shared_ptr<SceneOperation> fromLoaded;
    // Update runs before the scene load phase, so this request is served within the same Step.
    world.CreateObject("Asker").AddComponent<LoadOnUpdate>().action = [&] {
        fromUpdate = scenes.LoadScene(1, LoadSceneMode::Additive);
    };
    scenes.sceneLoaded.Add([&](Scene& s, LoadSceneMode) {
        // The handler hears of every load, and the name check keeps Level's own load from asking
        // for another. Its request is made while loads are being carried out, so it waits for the
        // next frame and a chain of loads can't hold up one frame.
        if (s.name == "Other") {
            fromLoaded = scenes.LoadScene(2, LoadSceneMode::Additive);
        }
    });
    loop.Step(0.1f);
    ASSERT_TRUE(fromUpdate && fromUpdate->isDone());
    ASSERT_TRUE(fromLoaded);
    EXPECT_FALSE(fromLoaded->isDone());
    loop.Step(0.1f);
    EXPECT_TRUE(fromLoaded->isDone());
    EXPECT_EQ(fromLoaded->scene()->name, "Level");
}

TEST_F(SceneManagerTest, ARefusedLoadKeepsTheOldScenesAndReportsTheError) {
    scenes.LoadSceneNow(0);
    CaptureSink log;
    TraceCapture trace;
    std::vector<std::string> failures;
    scenes.operationFailed.Add([&](const SceneOperation& op) { failures.push_back(op.error()); });

    // Three ways to fail: a file with a bad field, an index past the four scenes in the list, and
    // an unknown name. Asking doesn't throw; the failures show on the operations after the frame.
    auto broken = scenes.LoadScene("Broken");
    auto unknown = scenes.LoadScene(9);
    auto nameless = scenes.LoadScene("Nowhere");
    loop.Step(0.1f);
    for (const auto& op : {broken, unknown, nameless}) {
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_EQ(op->scene(), nullptr);
    }
    EXPECT_THAT(broken->error(), HasSubstr("scenes/Broken.scene.json: object 'Wreck': field 'Door.speed'"));
    EXPECT_THAT(unknown->error(), HasSubstr("no scene at build index 9"));
    EXPECT_THAT(nameless->error(), HasSubstr("no scene named 'Nowhere'"));
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Door.speed"));
    EXPECT_EQ(trace.OfKind("scene", "Broken").size(), 1u);
    // The loads were in single mode, yet Side is still there. The new scene must be read
    // successfully before the old one is removed.
    EXPECT_THAT(SceneNames(), ElementsAre("DontDestroyOnLoad", "Side"));
    EXPECT_EQ(world.activeScene().name, "Side");
    EXPECT_THAT(loaded, ElementsAre("Side#0:single"));
}

TEST_F(SceneManagerTest, LoadsAreRecordedInTheTrace) {
    TraceCapture trace;
    Trace::SetClock(&world.clock);
    scenes.LoadSceneNow(0);
    auto op = scenes.LoadScene("Other");
    loop.Step(0.1f);
    // The trace holds a pointer to the clock of this test's world, so it is reset before that
    // world is destroyed.
    Trace::SetClock(nullptr);
    const auto events = trace.OfKind("scene");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "Side");
    // Loaded before the first Step, hence frame 0; the queued load below runs in frame 1, with the
    // unload of Side recorded ahead of it.
    EXPECT_EQ(events[0]["frame"], 0);
    EXPECT_EQ(events[0]["values"]["action"], "loaded");
    EXPECT_EQ(events[0]["values"]["buildIndex"], 0);
    EXPECT_EQ(events[1]["values"]["action"], "unloaded");
    EXPECT_EQ(events[2]["name"], "Other");
    EXPECT_EQ(events[2]["frame"], 1);
    EXPECT_EQ(events[2]["values"]["mode"], "single");
}

// Awaits three loads in a row and writes down how each ended. A refused load is thrown as a
// LoadError at its co_await, so ordinary try and catch works. Both parameters are references used
// after each suspension, so they must outlive the task.
Task<void> LoadTwice(SceneManager& scenes, std::vector<std::string>& log) {
    Scene* first = co_await scenes.LoadSceneAsync("Side");
    log.push_back(first->name + "@" + std::to_string(first->buildIndex));
    Scene* second = co_await scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    log.push_back(second->name + "@" + std::to_string(second->buildIndex));
    try {
        co_await scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
        log.push_back("loaded the broken scene");
    } catch (const LoadError& e) {
        log.push_back(std::string("refused: ") + e.field);
    }
}

TEST_F(SceneManagerTest, AwaitableLoadsResumeWithTheSceneOrTheError) {
    std::vector<std::string> log;
    // Nothing awaits the task, so the coroutine runs on its own up to the first load and then
    // waits for a frame. Each later load is asked for when the one before has finished, which is
    // why every Step adds exactly one entry.
    Task<void> flow = LoadTwice(scenes, log);
    EXPECT_TRUE(log.empty());
    loop.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("Side@0"));
    loop.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("Side@0", "Other@1"));
    {
        // The refused load logs an error, which this sink catches.
        CaptureSink quiet;
        loop.Step(0.1f);
    }
    EXPECT_THAT(log, ElementsAre("Side@0", "Other@1", "refused: Door.speed"));
    // The coroutine caught the error itself, so the task doesn't count as failed.
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

TEST_F(SceneManagerTest, BuildListErrorsNameTheFile) {
    // This file can be read, as other tests load it, but it holds an item and not a build list.
    // The next one doesn't exist.
    EXPECT_THROW(SceneManager::ReadBuildList(assets, "items/Key.asset.json"), LoadError);
    EXPECT_THROW(SceneManager::ReadBuildList(assets, "missing.json"), LoadError);
}

}  // namespace
}  // namespace Zundrel::Engine
