#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/di/DiTestTypes.h"

namespace Zundrel::Engine {
namespace {

using namespace DiTest;
using ::testing::HasSubstr;

class ContextTest : public ::testing::Test {
protected:
    ContextTest() : assets(DataFolder(), types), scenes(world, assets, SceneManager::ReadBuildList(assets)) {
        RegisterTestTypes(types);
        world.Set<AssetDatabase>(&assets);
        scenes.Install(loop);
        injection.Attach(scenes);
        Events().clear();
    }
    ~ContextTest() override {
        // Objects go while the services they point at still exist.
        for (const auto& s : std::vector<Scene*>(SceneList())) {
            world.UnloadScene(*s);
        }
        const auto kept = world.persistentScene().roots();
        for (SceneObject* o : kept) {
            world.DestroyImmediate(*o);
        }
    }
    std::vector<Scene*> SceneList() const {
        std::vector<Scene*> list;
        for (const auto& s : world.scenes()) {
            if (s.get() != &world.persistentScene()) {
                list.push_back(s.get());
            }
        }
        return list;
    }
    size_t Count(const std::string& event) const {
        return static_cast<size_t>(std::count(Events().begin(), Events().end(), event));
    }

    TypeRegistry types;
    World world;
    FrameLoop loop{world};
    AssetDatabase assets;
    SceneManager scenes;
    InjectionRoot injection{world};
};

TEST_F(ContextTest, ProjectBindingsAreInstalledOnceAndOutliveSceneLoads) {
    scenes.LoadSceneNow("Boot");
    SceneObject* project = world.FindObjectByName("Project");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(&project->scene(), &world.persistentScene()) << "the project context is kept across loads";
    Watch* watch = world.FindObjectByName("Clockwork")->GetComponent<Watch>();
    ASSERT_NE(watch->clock, nullptr) << "injected from the project bindings";
    EXPECT_EQ(watch->clock, injection.project().Resolve<IClock>());

    scenes.LoadScene("Level");
    loop.Step(0.1f);
    EXPECT_EQ(world.FindObjectByName("Clockwork"), nullptr);
    EXPECT_EQ(world.FindObjectByName("Project"), project);
    Guard* guard = world.FindObjectByName("Gate")->GetComponent<Guard>();
    EXPECT_TRUE(guard->injectedAtAwake);
    EXPECT_EQ(guard->clock, injection.project().Resolve<IClock>())
        << "the same project service in the new scene";
    EXPECT_EQ(guard->logger->Clock(), guard->clock);
    EXPECT_EQ(Count("made ManualClock"), 1u);
}

TEST_F(ContextTest, ASceneContextsContainerLivesAndDiesWithItsScene) {
    scenes.LoadSceneNow("Boot");
    Events().clear();
    Scene& level = scenes.LoadSceneNow("Level", LoadSceneMode::Additive);
    EXPECT_EQ(Events().front(), "made Logger")
        << "eager: made when the context was built, before any injection";
    EXPECT_EQ(injection.project().TryResolve<ILogger>(), nullptr) << "scene bindings stay in the scene";
    Container& sceneContainer = injection.ContainerFor(level);
    EXPECT_NE(&sceneContainer, &injection.project());
    EXPECT_NE(sceneContainer.TryResolve<ILogger>(), nullptr);

    scenes.UnloadSceneAsync(level);
    loop.Step(0.1f);
    EXPECT_EQ(Count("deleted Logger"), 1u);
    EXPECT_EQ(Count("deleted ManualClock"), 0u);
}

TEST_F(ContextTest, AMissingBindingRefusesTheSceneAndKeepsTheOldOne) {
    scenes.LoadSceneNow("Boot");
    CaptureSink log;
    auto op = scenes.LoadScene("Bare");
    loop.Step(0.1f);
    ASSERT_TRUE(op->failed());
    EXPECT_THAT(op->error(), HasSubstr("scenes/Bare.scene.json"));
    EXPECT_THAT(op->error(), HasSubstr("no binding for Zundrel::Engine::DiTest::ILogger, required by "
                                       "Zundrel::Engine::DiTest::Guard on object 'Gate'"));
    EXPECT_EQ(world.FindObjectByName("Lonely"), nullptr);
    EXPECT_NE(world.FindObjectByName("Clockwork"), nullptr) << "the refused single load left the old scene";
    EXPECT_EQ(Count("Awake Guard on Gate"), 0u);
}

TEST_F(ContextTest, ASecondProjectContextIsIgnored) {
    scenes.LoadSceneNow("Boot");
    CaptureSink log;
    scenes.LoadSceneNow("Boot2", LoadSceneMode::Additive);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ProjectContext on 'SecondProject'"));
    EXPECT_EQ(Count("made ManualClock"), 1u);
    EXPECT_NE(&world.FindObjectByName("SecondProject")->scene(), &world.persistentScene());
}

TEST_F(ContextTest, AFailedProjectInstallLeavesNoBindings) {
    CaptureSink log;
    // The project installs, then the scene's Guard finds no ILogger: nothing of the project stays.
    const std::string text = R"({ "objects": [
        { "id": 1, "name": "Project", "components": [ { "type": "ProjectContext" },
          { "type": "GameInstaller", "fields": { "audio": "templates/Audio.template.json" } } ] },
        { "id": 2, "name": "Gate", "components": [ { "type": "Guard" } ] } ] })";
    SceneLoader loader(assets);
    EXPECT_THROW(loader.LoadFromText(world, text, "scenes/Inline.scene.json", -1,
                                     [&](Scene& s, const std::vector<SceneObject*>& objects) {
                                         injection.PrepareObjects(s, objects);
                                     }),
                 LoadError);
    EXPECT_EQ(injection.project().TryResolve<IClock>(), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);
    scenes.LoadSceneNow("Boot");
    EXPECT_NE(world.FindObjectByName("Clockwork")->GetComponent<Watch>()->clock, nullptr)
        << "a later project context installs";
}

}  // namespace
}  // namespace Zundrel::Engine
