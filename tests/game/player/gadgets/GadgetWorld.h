#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Contexts.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "engine/vibration/RecordingVibrationDevice.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/settings/Settings.h"
#include "game/player/gadgets/GadgetsTypes.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/player/gadgets/GadgetFakes.h"
#include "tests/support/SourceDir.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/GameView.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Testing {

// The HUD message line: writes "message:<text>" and whether the colour was the view's own (all zero).
class FakeMessageView final : public Views::GameView, public virtual Views::IGameMessageView {
public:
    // Must be set before a message is shown: Note writes through it without a null check.
    Calls* calls = nullptr;

    void SetMessage(const std::string&) override {}
    Engine::Event<>& OnShowMessage() override { return shown_; }
    // The float, the int and the token are dropped here, so a test can check the text and the
    // colour and nothing else.
    Engine::Task<> ShowMessage(const std::string& message, float, int, Engine::CancellationToken,
                               Engine::Color color) override {
        return Note(message, color);
    }
    Engine::Task<> ShowMessage(const std::string& message, float, Engine::CancellationToken,
                               Engine::Color color) override {
        return Note(message, color);
    }
    Engine::Task<> ShowMessage(const std::string& message, Engine::CancellationToken,
                               Engine::Color color) override {
        return Note(message, color);
    }

private:
    Engine::Task<> Note(const std::string& message, Engine::Color color) {
        // With the text "Hi", four zeros give "message:Hi" and {1, 0, 0, 1} gives "message:Hi
        // (coloured)".
        const bool own = color == Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        calls->push_back("message:" + message + (own ? "" : " (coloured)"));
        return Engine::CompletedTask();
    }
    Engine::Event<> shown_;
};

// Translations are the key in brackets.
class FakeLocalization final : public Game::Localization::Testing::FakeLocalizationService {
public:
    FakeLocalization() {
        // The key "CantPutTrap" comes back as "[CantPutTrap]", so an expected line shows whether
        // the text went through localization or the raw key was used.
        translate = [](std::string_view key) { return "[" + std::string(key) + "]"; };
    }
};

using FakeTokens = Utils::Testing::FakeCancellationTokenProvider;

// Makes templates as the game's factory does, without injection (the traps of the tests need none).
class FakeFactory final : public Utils::IZundrelFactory {
public:
    explicit FakeFactory(Engine::World& world) : world_(world) {}
    Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) override {
        return Engine::Instantiate(world_, source);
    }

private:
    Engine::World& world_;
};

// Root of the fixture's asset database, which is why Spawn takes a bare file name.
inline std::filesystem::path GadgetData() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "game" / "player" / "gadgets";
}

// Built once, on the first call, and then shared by the tests of the binary; a type registered
// later through the returned reference stays for the tests that follow.
inline Engine::TypeRegistry& GadgetTypes() {
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterAnimationTypes(t);
        Engine::RegisterPhysicsTypes(t);
        Engine::RegisterUiTypes(t);
        Game::Player::RegisterGamePlayerGadgetsTypes(t);
        // Registered under these names so that template files can hold the fakes as components.
        t.RegisterComponent<FakePlayer>("FakePlayer");
        t.RegisterComponent<FakeElectrocutable>("FakeElectrocutable");
        t.RegisterComponent<FakeFallDetector>("FakeFallDetector");
        return t;
    }();
    return types;
}

// A layer's index, not a mask: the mask for it is 1u << 8, which is 256.
inline constexpr int kEnemyLayer = 8;

// A world with physics, tasks, a container of stand-in services and the trap button of the current scheme;
// frames are 0.1 s of game and real time.
class GadgetWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    GadgetWorld() {
        // One frame of 0.1 s covers five fixed steps of 0.02 s.
        world.clock.fixedDeltaTime = 0.02f;
        physics.Install(loop);
        world.Set<Engine::AssetDatabase>(&assets);
        Engine::InstallVibration(world, vibration);
        // The container is given the addresses of the fixture's own members, so a test that
        // changes ads in mid-test changes what the spawned components see. progress is not bound;
        // tests that need it hand it over themselves.
        container.Bind<Services::IAdsService>().FromInstance(&ads);
        container.Bind<Game::Audio::IAudioProvider>().FromInstance(&audio);
        container.Bind<Game::Input::IGameInputControllerManager>().FromInstance(&input);
        container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
        container.Bind<Utils::IZundrelFactory>().FromInstance(&factory);
        container.Bind<Game::Localization::ILocalizationService>().FromInstance(&localization);
        container.Bind<Views::ICanvasRoot>().FromInstance(&canvasRoot);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&events);

        // The button's transform holds a frame whose second child is the charge counter.
        Engine::SceneObject& button = world.CreateObject("TrapButton");
        Engine::SceneObject& frame = world.CreateObject("Frame", &button);
        // Created before Counter to take child index 0, which leaves index 1 for the counter.
        world.CreateObject("Icon", &frame);
        counter = &world.CreateObject("Counter", &frame);
        trapButton = &button.AddComponent<FakeTrapButton>();
        controller.trapButton = trapButton;
        // Done before anything is spawned, so a component that looks up the current controller at
        // start-up finds the button.
        input.currentController = &controller;
    }

    // A bad template leaves here as an Engine::LoadError and no object is returned. Components
    // made this way get their services from the bindings above, unlike those made by FakeFactory.
    Engine::SceneObject& Spawn(const std::string& templatePath) {
        return container.InstantiatePrefab(*assets.LoadTemplate(templatePath));
    }
    // Frames(3) moves both game and real time on by 0.3 s; zero or a negative count does nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame, kFrame);
        }
    }
    // A body on the enemy layer with a collider of radius 0.25 and an electrocutable on the same object.
    FakeElectrocutable& Enemy(const std::string& name, Engine::Vector3 position) {
        Engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(position);
        o.SetLayer(kEnemyLayer);
        o.AddComponent<Engine::SphereCollider>().radius = 0.25f;
        auto& e = o.AddComponent<FakeElectrocutable>();
        e.calls = &calls;
        // The body was placed by hand, so physics is told at once; queries made before the next
        // frame then find it at position.
        physics.SyncTransforms();
        return e;
    }
    // Looks at the counter's own switch and not at its parents.
    bool CounterShown() const { return counter->activeSelf(); }

    // The services are declared before the world, so objects go while what they point at still exists.
    Engine::CaptureSink log;
    // Stands above ads and audio, which are constructed from it, so it exists before them and
    // outlives them.
    Calls calls;
    FakeAds ads{calls};
    FakeAudio audio{calls};
    FakeController controller;
    FakeInputManager input;
    FakeTime time;
    FakeLocalization localization;
    FakeCanvasRoot canvasRoot;
    FakeTokens tokens;
    Data::Settings settings;
    CheckableEvents::CheckableEventsProvider events;
    FakeProgress progress;
    Engine::RecordingVibrationDevice vibration;
    Engine::World world;
    FakeFactory factory{world};
    Engine::FrameLoop loop{world};
    // The scheduler takes the world's clock, and the phases join scheduler and loop, so these must
    // follow world in this order.
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::PhysicsWorld physics{world};
    Engine::AssetDatabase assets{GadgetData(), GadgetTypes()};
    Engine::Container container{world};
    // The object behind this pointer belongs to the world; the constructor body fills the pointer
    // in once the members above exist.
    FakeTrapButton* trapButton = nullptr;
    Engine::SceneObject* counter = nullptr;
};

}  // namespace Zundrel::Testing
