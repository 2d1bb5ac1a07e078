#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/settings/Settings.h"
#include "foundation/time/MainCancellationTokenProvider.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/ui/framework/helpers/HandFakes.h"

namespace Zundrel::Testing {

// Never paused: the helpers only need views to fade on scaled time.
class RunningGame final : public Game::Testing::FakePauseController {
public:
    RunningGame() {
        tracksPause = false;
        answer = false;
    }
};

// One world with frames of 50 ms, task waits, tweens and a container holding the real settings,
// checkable events and app-wide token, and a player whose hand is a fake grabber.
class HelpersFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 0.05f;

    HelpersFixture() {
        tweens.Install(world, loop);
        container.Bind<Game::IPauseController>().FromInstance(&pause);
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&checkables);
        container.Bind<CheckableEvents::CheckableAssetEventsProvider>().FromInstance(&assetCheckables);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<Game::Player::IPlayer>().FromInstance(&player);
        scene = &world.CreateScene("Level");
    }

    // An object that stays dormant until Wake, so components are injected before they awake, as a
    // loaded scene's are.
    Engine::SceneObject& Dormant(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateDormant(name, parent, *scene);
    }
    template <class T>
    T& AddInjected(Engine::SceneObject& object) {
        T& component = object.AddComponent<T>();
        container.Inject(component);
        return component;
    }
    // Makes the tree live and runs the starts.
    void Wake(Engine::SceneObject& root) {
        world.Awaken(root);
        world.RunStarts();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame);
        }
    }

    // Services outlive the scenes, as in the game: declared first, destroyed last.
    RunningGame pause;
    Data::Settings settings;
    CheckableEvents::CheckableEventsProvider checkables;
    CheckableEvents::CheckableTypedEventsProvider<const Scriptables::Items::IAssetData*> assetCheckables;
    Utils::MainCancellationTokenProvider tokens;
    FakeItemsGrabber grabber;
    FakePlayer player{&grabber};
    Engine::World world;
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::Scene* scene = nullptr;
};

}  // namespace Zundrel::Testing
