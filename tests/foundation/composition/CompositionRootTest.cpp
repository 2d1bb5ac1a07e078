/*
 * Boots the game's composition from a small set of test scenes and templates, and checks what the
 * container and the trace hold afterwards. The fixture joins a world, a frame loop, an asset
 * database, a scene manager and an injection root; a test then loads scene 0 and steps frames.
 * Loading the scene runs the installers, which bind services into the project container that the
 * tests resolve from. Captured logs and trace events show the order of the boot and the complaints
 * about empty templates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/trace/Trace.h"
#include "engine/video/VideoTypes.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/composition/GameTypes.h"
#include "foundation/composition/standins/StandIns.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "foundation/interface/ISceneLoaderService.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IVornExtraSettings.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/player/interface/IPlayer.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "tests/support/SourceDir.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Composition {
namespace {

using Engine::Json;
using ::testing::HasSubstr;

std::filesystem::path DataFolder() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "composition";
}

Engine::TypeRegistry& Types() {
    // Filled on the first call and then shared by all tests of the process. Being static, it
    // outlives the asset database of each fixture, which is built from it.
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterDiTypes(t);
        Engine::RegisterVideoTypes(t);
        RegisterGameTypes(t);
        RegisterStandInsNamedIn(t, DataFolder());
        return t;
    }();
    return types;
}

// The runner's boot, small: the launcher scene of the test data, its project context and the frame loop.
class CompositionRootTest : public ::testing::Test {
protected:
    // The world gets its assets and its analytics SDK, and injection is attached to the scene
    // manager, before a test loads a scene, because the objects of that scene are injected and
    // started from these.
    CompositionRootTest() {
        Engine::Log::AddSink(&traceLog);
        Engine::Trace::SetClock(&world.clock);
        world.Set<Engine::AssetDatabase>(&assets);
        world.Set<Engine::Sdk::AnalyticsSdk>(&analyticsSdk);
        scenes.Install(loop);
        injection.Attach(scenes);
    }
    ~CompositionRootTest() override {
        // Objects go while the services they point at still exist, as in the runner.
        std::vector<Engine::Scene*> loaded;
        // The scenes are collected first because unloading changes the list being walked. The
        // persistent scene is left out, and its objects are destroyed one by one further down.
        for (const auto& s : world.scenes()) {
            if (s.get() != &world.persistentScene()) {
                loaded.push_back(s.get());
            }
        }
        for (Engine::Scene* s : loaded) {
            world.UnloadScene(*s);
        }
        // A copy, since destroying a root alters the scene's own list. Walking it backwards takes
        // down later roots first: A, B, C go as C, B, A.
        const std::vector<Engine::SceneObject*> kept = world.persistentScene().roots();
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            world.DestroyImmediate(**it);
        }
        injection.Detach();
        scenes.Uninstall(loop);
        world.Set<Engine::Sdk::AnalyticsSdk>(nullptr);
        // The trace clock and the log sinks are global, while the clock and the sink registered
        // here belong to this fixture. Leaving them set would have the next test use destroyed
        // objects.
        Engine::Trace::SetClock(nullptr);
        Engine::Log::RemoveSink(&traceLog);
    }
    void Seconds(double seconds) {
        // Steps 60 frames for a second. Adding 0.5 before the cast rounds to the nearest frame, so
        // 0.1 gives 6 steps and 1.5 gives 90.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            loop.Step(1.0f / 60.0f);
        }
    }
    // The trace lines that tell the boot's road: analytics, adverts, hand-over and scene loads.
    std::vector<std::string> Road() const {
        // Filters the whole trace since the start of the test, so a later call repeats the earlier
        // steps and adds the new ones. Events of other kinds are passed over.
        std::vector<std::string> road;
        for (const Json& e : trace.events) {
            const std::string kind = e["kind"];
            const std::string name = e["name"];
            if (kind == "analytics" || kind == "ads") {
                road.push_back(kind + ":" + name);
            } else if (kind == "scene" && e["values"].value("action", "") == "loaded") {
                // Scene events carry an action, and only the loaded ones count as steps of the
                // road.
                road.push_back("scene:" + name);
            } else if (kind == "log" &&
                       e["values"].value("message", "").find("PlayGameSequence") != std::string::npos) {
                // The hand-over has no trace event of its own here and is recognised by a log
                // message that mentions PlayGameSequence.
                road.push_back("handover");
            }
        }
        return road;
    }

    // Member order matters: the captures come first and are destroyed last, so they are still
    // there while the world and everything built on it goes away.
    Engine::CaptureSink log;
    Engine::TraceCapture trace;
    Engine::TraceLogSink traceLog;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::AssetDatabase assets{DataFolder(), Types()};
    // The analytics SDK, writing no file: the trace shows what it posts.
    Engine::Sdk::AnalyticsSdk analyticsSdk{world.clock, {}, Engine::Sdk::AnalyticsSettings{true, "", ""}};
    // The build list is read from the asset database, which must therefore be declared before the
    // scene manager. The index passed to LoadSceneNow refers to this list.
    Engine::SceneManager scenes{world, assets, Engine::SceneManager::ReadBuildList(assets)};
    Engine::InjectionRoot injection{world};
};

// One component of each area, so an area whose registration is dropped from the root fails here and not
// in the first scene that holds one of its components.
TEST(GameTypes, EveryAreaRegistersItsComponents) {
    for (const char* name : {"GameModule", "VornGame", "SaveLoadService", "EasterEggsManager", "DataParser",
                             "CloudMergerListener", "ItemsSelector", "PlayerInputController", "Interactable",
                             "TaserManager", "PopupMessageActivator"}) {
        EXPECT_NE(Types().FindComponent(name), nullptr) << name;
    }
}

TEST_F(CompositionRootTest, TheLauncherSceneBootsToTheGameInTheLaunchersOrder) {
    // After one second the splash screen has started but not ended. Another 1.5 seconds bring its
    // end, the adverts, the hand-over and the Menu scene, in that order.
    scenes.LoadSceneNow(0);
    Seconds(1.0);
    EXPECT_EQ(Road(),
              (std::vector<std::string>{"scene:Launcher", "analytics:Initialize", "analytics:StartSession",
                                        "analytics:GameStart_SplashScreenStart"}));
    Seconds(1.5);
    EXPECT_EQ(Road(), (std::vector<std::string>{
                          "scene:Launcher", "analytics:Initialize", "analytics:StartSession",
                          "analytics:GameStart_SplashScreenStart", "analytics:GameStart_SplashScreenEnd",
                          "ads:Initialize", "handover", "scene:Menu"}));
    Engine::SceneObject* launcher = world.FindObjectByName("Launcher");
    ASSERT_NE(launcher, nullptr) << "the launcher and its game outlive the launcher scene";
    // Sitting in the persistent scene is what keeps the launcher alive when Menu is loaded.
    EXPECT_EQ(&launcher->scene(), &world.persistentScene());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "GameLauncher"));
}

TEST_F(CompositionRootTest, TheGameInstallerBindsTheAppWideServicesOnceForTheWholeRun) {
    scenes.LoadSceneNow(0);
    Engine::Container& c = injection.project();

    auto* tokens = c.Resolve<Utils::ICancellationTokenProvider>();
    // Resolving twice and comparing pointers is how this test tells one shared instance from a new
    // object per request.
    EXPECT_EQ(c.Resolve<Utils::ICancellationTokenProvider>(), tokens);
    auto* main = c.Resolve<CheckableEvents::ICheckableEventsProvider>();
    auto* persistent = c.Resolve<CheckableEvents::IPersistentCheckableEventsProvider>();
    // The two interfaces are different types, so the persistent one is cast to the common base
    // before the addresses are compared.
    EXPECT_NE(static_cast<CheckableEvents::ICheckableEventsProvider*>(persistent), main);
    // Distinct addresses alone would not prove separate storage. A flag achieved in the main
    // provider must stay unset in the persistent one.
    main->GetCheckableEvent("Door")->Achieve();
    EXPECT_FALSE(persistent->GetCheckableEvent("Door")->Achieved());
    EXPECT_NE(c.Resolve<CheckableEvents::CheckableIntEventsProvider>(), nullptr);
    EXPECT_NE(c.Resolve<CheckableEvents::CheckableFloatEventsProvider>(), nullptr);
    EXPECT_NE(c.Resolve<CheckableEvents::CheckableBoolEventsProvider>(), nullptr);
    EXPECT_NE(c.Resolve<CheckableEvents::CheckableStringEventsProvider>(), nullptr);
    EXPECT_NE(c.Resolve<CheckableEvents::CheckableSceneObjectEventsProvider>(), nullptr);
    EXPECT_NE(c.Resolve<CheckableEvents::CheckableAssetEventsProvider>(), nullptr);

    // The plain classes: one shared instance each.
    auto* settings = c.Resolve<Data::ISettings>();
    EXPECT_EQ(c.Resolve<Data::ISettings>(), settings);
    auto* extra = c.Resolve<Vorn::Code::Interfaces::IVornExtraSettings>();
    EXPECT_EQ(c.Resolve<Vorn::Code::Interfaces::IVornExtraSettings>(), extra);
    auto* loader = c.Resolve<SceneManagement::ISceneLoaderService>();
    EXPECT_EQ(c.Resolve<SceneManagement::ISceneLoaderService>(), loader);
    auto* progress = c.Resolve<Data::Progression::IGameProgressService>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(c.Resolve<Data::Progression::IGameProgressService>(), progress);
    int newDays = 0;
    progress->OnNewLifeStarts().Add([&newDays] { ++newDays; });
    // Starting a new day has to reach the subscriber of OnNewLifeStarts, which shows that the
    // bound service works and is more than a pointer.
    progress->OnStartNewDay();
    EXPECT_EQ(newDays, 1);

    auto* time = c.Resolve<Utils::ITimeAdapter>();
    // The cast goes sideways from the interface to the component base. It gives null for a plain
    // class, so a result here proves that the service lives on a scene object.
    ASSERT_NE(dynamic_cast<Engine::Component*>(time), nullptr);
    EXPECT_EQ(&dynamic_cast<Engine::Component*>(time)->gameObject().scene(), &world.persistentScene())
        << "services made from templates outlive scene loads";
    EXPECT_NE(c.Resolve<Services::IAnalyticsService>(), nullptr);
    EXPECT_NE(c.Resolve<Services::IAdsService>(), nullptr);

    // This load is carried out while frames are stepped, hence the short run before the checks.
    // The same pointers must come back afterwards.
    scenes.LoadScene(1);
    Seconds(0.1);
    EXPECT_EQ(c.Resolve<Utils::ITimeAdapter>(), time);
    EXPECT_EQ(c.Resolve<Utils::ICancellationTokenProvider>(), tokens);
}

TEST_F(CompositionRootTest, AMissingRequiredTemplateIsReportedByInterfaceNameAndOptionalOnesAreSkipped) {
    scenes.LoadSceneNow(0);
    // Both texts name the empty template field, which tells a maintainer which slot of the
    // installer to fill.
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "template field 'player' is empty; IPlayer is not bound"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "VornUIModule on 'Installers': template field 'canvasRoot'"));
    // These fields are optional: leaving them empty must not produce a log line at all, whatever
    // the level.
    EXPECT_FALSE(log.Contains("hintsService"));
    EXPECT_FALSE(log.Contains("hintsMediator"));
    // Written as try and catch because the message is checked too, which EXPECT_THROW cannot do.
    // ADD_FAILURE throws nothing by default, so it marks the case where Resolve returned normally.
    try {
        injection.project().Resolve<Game::Player::IPlayer>();
        ADD_FAILURE() << "IPlayer resolved without a template";
    } catch (const Engine::InjectionError& e) {
        EXPECT_THAT(e.what(), HasSubstr("IPlayer"));
    }
    EXPECT_THROW(injection.project().Resolve<Views::ICanvasRoot>(), Engine::InjectionError);
}

TEST_F(CompositionRootTest, TheFactoryMakesInjectedCopiesOfTemplates) {
    scenes.LoadSceneNow(0);
    Engine::Container& c = injection.project();
    auto achiever = assets.Load<Engine::Template>("templates/Achiever.template.json");
    Engine::SceneObject& copy = c.Resolve<Utils::IZundrelFactory>()->InstantiateTemplate(*achiever);
    // The copy carries the plain name of its template, with no suffix added.
    EXPECT_EQ(copy.name, "Achiever");
    // The flag is looked up in the container's own provider after a few frames. Finding it
    // achieved shows that the copy was injected with that provider and has started, since an
    // object that was merely created could not have reached it.
    Seconds(0.1);
    EXPECT_TRUE(
        c.Resolve<CheckableEvents::ICheckableEventsProvider>()->GetCheckableEvent("Spawned")->Achieved());
}

}  // namespace
}  // namespace Zundrel::Composition
