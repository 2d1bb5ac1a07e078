/*
 * Supplies the shared world, frame loop, injection container and fakes for the minigame tests. A
 * test creates a dormant object, adds and injects its components, sets their fields, wakes it, and
 * then steps frames to move time and waiting tasks forward. The container hands out pointers to
 * members of the fixture and to one component in the scene, so injected components share state
 * that a test can change or inspect directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/time/MainCancellationTokenProvider.h"
#include "foundation/time/TimeAdapter.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IResetable.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/framework/helpers/HandFakes.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Testing {

// The HUD's message line: records what it was asked to show.
class FakeMessageView final : public Views::View, public Views::IGameMessageView {
public:
    using View::Show;

    struct Shown {
        std::string text;
        Engine::Color color;
    };
    std::vector<Shown> shown;

    // Recorded with a default colour, because this call carries none.
    void SetMessage(const std::string& message) override { shown.push_back({message, {}}); }
    Engine::Event<>& OnShowMessage() override { return onShowMessage_; }
    // The ShowMessage overloads record text and colour alike and finish without waiting. Their
    // other arguments are ignored, so a test can't tell from the list which overload was called.
    Engine::Task<> ShowMessage(const std::string& message, float, int, Engine::CancellationToken,
                               Engine::Color color) override {
        shown.push_back({message, color});
        co_return;
    }
    Engine::Task<> ShowMessage(const std::string& message, float, Engine::CancellationToken,
                               Engine::Color color) override {
        shown.push_back({message, color});
        co_return;
    }
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken,
                               Engine::Color color) override {
        shown.push_back({message, color});
        co_return;
    }

private:
    Engine::Event<> onShowMessage_;
};

using FakeLocalization = Game::Localization::Testing::FakeLocalizationService;

// Counts resets, so a test can tell a single reset from a repeated one.
class FakeResetable final : public Engine::Component, public Game::Interaction::Resetables::IResetable {
public:
    void Reset() override { ++resets; }
    int resets = 0;
};

// Only the enabled flag matters to the win reactions.
class FakeInteractable final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    bool enabledFlag = true;

    bool Enabled() const override { return enabledFlag; }
    void SetEnabled(bool value) override { enabledFlag = value; }
    bool MetConditions() const override { return true; }
    // Both events are the same object, and nothing in this class raises it; handlers may be added
    // but won't be called from here.
    Engine::Event<>& OnInteract() override { return none_; }
    Engine::Event<>& OnInteractionBegin() override { return none_; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override { co_return true; }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override { co_return true; }
    void StopInteraction() override {}

private:
    Engine::Event<> none_;
};

// One world with frames of 0.25 s (so game time adds up exactly), task waits, physics, and a container
// with the real game-time waits, app-wide token and checkable events, and fakes of the player's hand,
// the HUD and the translations.
class MinigamesFixture : public ::testing::Test {
public:
    // A quarter is exact in binary floating point, so 120 frames add up to exactly 30 and a run
    // ends on a predictable frame.
    static constexpr float kFrame = 0.25f;

    // Runs before the constructor of a derived fixture, so the bindings are in place when that one
    // injects its components.
    MinigamesFixture() {
        physics.Install(loop);
        scene = &world.CreateScene("Level");
        Engine::SceneObject& services = world.CreateObject("Services", nullptr, scene);
        timeAdapter = &services.AddComponent<Utils::TimeAdapter>();
        container.Bind<Utils::ITimeAdapter>().FromInstance(timeAdapter);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&checkables);
        container.Bind<Game::Player::IPlayer>().FromInstance(&player);
        container.Bind<Views::ICanvasRoot>().FromInstance(&canvasRoot);
        container.Bind<Game::Localization::ILocalizationService>().FromInstance(&localization);
    }

    // Objects stay dormant until Wake, so their components are injected before they awake.
    Engine::SceneObject& Dormant(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateDormant(name, parent, *scene);
    }
    // Call this between Dormant and Wake, and set the component's fields before waking it too.
    template <class T>
    T& AddInjected(Engine::SceneObject& object) {
        T& component = object.AddComponent<T>();
        container.Inject(component);
        return component;
    }
    // Runs the pending starts at once instead of leaving them to a later frame. RunStarts works on
    // the world, so it isn't limited to the given root.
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
    Utils::MainCancellationTokenProvider tokens;
    CheckableEvents::CheckableEventsProvider checkables;
    FakeItemsGrabber grabber;
    // Keeps a pointer to the grabber, which must therefore be declared above it.
    FakePlayer player{&grabber};
    FakeCanvasRoot canvasRoot;
    FakeLocalization localization;
    // The members below take references to the world, so it has to be declared before them. In
    // reverse order they are destroyed first, and the world with its components goes while the
    // services above still exist.
    Engine::World world;
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    // Uses the world's own clock, the same one whose timeScale a test can set to zero.
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::PhysicsWorld physics{world};
    // Not owned here: the world owns the scene and the adapter, and both pointers are filled in by
    // the constructor.
    Engine::Scene* scene = nullptr;
    Utils::TimeAdapter* timeAdapter = nullptr;
};

}  // namespace Zundrel::Testing
