/*
 * Gives input tests a loaded input canvas driven by scripted input and fixed time steps. The
 * constructor registers component types and binds the fakes, Load builds and injects the scene,
 * and Frames moves time on. Key and MouseTo only queue their input, which the live source passes
 * on during a frame, while Tap goes straight to the event system and needs no frame. manager,
 * controller and input are null until Load has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FakePlayer.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/hints/interface/IHintsService.h"
#include "game/input/GameInputTypes.h"
#include "game/input/manager/GameInputControllerManager.h"
#include "game/input/player/PlayerInputController.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/support/SourceDir.h"
#include "tests/ui/framework/Fakes.h"
#include "ui/framework/UiFrameworkTypes.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Testing {

// Root for both the scene assets and the input scripts, so "scenes/InputCanvas.scene.json" is
// looked up under tests/data/game/input.
inline std::filesystem::path InputDataFolder() {
    return Zundrel::Testing::SourceDir() / "tests/data/game/input";
}

using FakeRestarter = Game::Testing::FakeGameRestarter;

// Plays nothing: both PlayCutscene overloads return a completed task and IsPlaying stays false, so
// code that awaits a cutscene goes straight on. Tests invoke the public events themselves to act
// out a begin, skip or end.
class FakeCutscenes final : public Game::Cutscenes::ICutsceneManager {
public:
    const std::vector<Game::Cutscenes::ICutscene*>& Cutscenes() const override { return none_; }
    Engine::Task<> PlayCutscene(const std::string&, float, bool, bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> PlayCutscene(Game::Cutscenes::ICutscene*, float, bool, bool,
                                Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    bool IsPlaying() const override { return false; }
    void StopCutscene(const std::string&) override {}
    void StopCutscenes() override {}
    const std::string& LastCutscenePlayedName() const override { return name_; }
    Engine::Event<>& OnCutsceneBegin() override { return begin; }
    Engine::Event<>& OnCutsceneSkip() override { return skip; }
    Engine::Event<>& OnCutsceneEnd() override { return end; }
    Engine::Event<> begin, skip, end;

private:
    std::vector<Game::Cutscenes::ICutscene*> none_;
    std::string name_;
};

class FakeHints final : public Vorn::Game::Hints::IHintsService {
public:
    int opened = 0;
    Engine::Task<> OpenHintsView(Engine::CancellationToken) override {
        ++opened;
        return Engine::CompletedTask();
    }
};

// The pause menu: each pause waits for the test's answer (true: continue, false: leave).
class FakePauseMenu final : public Game::Testing::FakePauseController {
public:
    FakePauseMenu() {
        tracksPause = false;
        holdPauses = true;
    }
};

// The item-name panel, as the HUD provides it.
class TestItemInfoView final : public Views::View, public virtual Views::IItemInfoView {
public:
    const std::string& ItemName() const override { return itemName_; }
    void SetItemName(const std::string& itemName) override { itemName_ = itemName; }

private:
    std::string itemName_;
};

// The break-free view: its Show ends when the test says the player broke free.
class TestCatchedView final : public Views::View, public virtual Game::Interaction::ICatchedInputView {
public:
    using View::Show;
    Engine::Task<> Show(Engine::CancellationToken token) override {
        ++shows;
        // A fresh source for this Show, made before View::Show is awaited. A ForceAction during
        // the fade is then kept, and the second await finds its result already there.
        freed_.emplace();
        co_await View::Show(token);
        co_await freed_->GetTask();
    }
    void ForceAction() override {
        // Before the first Show there is no source to complete, and the call does nothing.
        if (freed_) {
            freed_->TrySetResult(true);
        }
    }
    int shows = 0;

private:
    std::optional<Engine::TaskCompletionSource<bool>> freed_;
};

// The input canvas of tests/data/game/input/scenes/InputCanvas.scene.json on an 800x600 screen with
// one canvas unit per pixel, the frame loop, tweens, pointer routing, scripted input and a container
// holding the fakes. Frames are 50 ms: a default 0.2 s fade takes 4.
class InputFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    // Types are registered before Load, since the scene loader works from this registry through
    // the asset database. The bindings point at the fixture's own fakes, so a test reads a
    // service's state straight from the member.
    InputFixture() {
        Engine::RegisterUiTypes(types);
        Views::RegisterUiFrameworkTypes(types);
        Game::Input::RegisterGameInputTypes(types);
        Engine::RegisterInjectableComponent<TestItemInfoView>(types, "TestItemInfoView");
        Engine::RegisterInjectableComponent<TestCatchedView>(types, "TestCatchedView");
        world.Set<Engine::Screen>(&screen);
        tweens.Install(world, loop);
        container.Bind<Game::IPauseController>().FromInstance(&pauseMenu);
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&checkables);
        container.Bind<Services::IAdsService>().FromInstance(&ads);
        container.Bind<Game::IGameRestarter>().FromInstance(&restarter);
        container.Bind<Game::Cutscenes::ICutsceneManager>().FromInstance(&cutscenes);
        container.Bind<Vorn::Game::Hints::IHintsService>().FromInstance(&hints);
        // The player needs a world object first, so its binding comes last. The camera sits on the
        // same object and is linked by hand.
        Engine::SceneObject& playerObject = world.CreateObject("Player");
        player = &playerObject.AddComponent<FakePlayer>();
        player->camera = &playerObject.AddComponent<FakeCamera>();
        container.Bind<Game::Player::IPlayer>().FromInstance(player);
    }

    // Loads the input canvas (with the input script, when given) and runs its first frame.
    void Load(const std::string& inputScript = {}) {
        // Either branch leaves an input system on the loop, and the live source below is attached
        // to both kinds, so Key and MouseTo are wired up with a script too.
        if (inputScript.empty()) {
            input = std::make_unique<Engine::InputSystem>(world);
            input->Install(loop);
        } else {
            input =
                Engine::InputSystem::InstallFromFile(world, loop, (InputDataFolder() / inputScript).string());
        }
        // Drains the queues into the input state, keys in the order they were queued. Clearing
        // them makes one Key call count for one frame; no release is sent for a key until its up
        // is queued.
        input->liveSource = [this](Engine::Input& state) {
            for (const auto& [key, down] : keyEvents_) {
                down ? state.KeyDown(key) : state.KeyUp(key);
            }
            keyEvents_.clear();
            if (mouseMove_) {
                state.MouseMove(*mouseMove_);
                mouseMove_.reset();
            }
        };
        events.Install(loop);
        loader.Load(
            world, "scenes/InputCanvas.scene.json", -1,
            [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                for (Engine::SceneObject* object : objects) {
                    if (auto* found = object->GetComponent<Game::Input::GameInputControllerManager>()) {
                        manager = found;
                    }
                }
                // The manager is found and bound before the injection, so components of the same
                // scene that ask for it can be given it.
                container.Bind<Game::Input::IGameInputControllerManager>().FromInstance(manager);
                container.InjectObjects(objects);
            });
        controller = world.FindObjectOfType<Game::Input::PlayerInputController>();
        Frames(1);
    }

    // Keeps the first object with this name and passes over later ones. A missing object throws,
    // so the failure names it instead of following a null pointer.
    Engine::SceneObject& Object(const std::string& name) const {
        Engine::SceneObject* found = nullptr;
        world.ForEachObject(
            [&](Engine::SceneObject& o) {
                if (found == nullptr && o.name == name) {
                    found = &o;
                }
            },
            true);
        if (found == nullptr) {
            throw std::runtime_error("no object named " + name);
        }
        return *found;
    }
    // T may also be a base class, as in Visible, which asks for Views::View. A missing component
    // throws, so callers need no null check.
    template <class T>
    T& Get(const std::string& name) const {
        T* found = Object(name).GetComponent<T>();
        if (found == nullptr) {
            throw std::runtime_error("no such component on " + name);
        }
        return *found;
    }
    bool Visible(const std::string& name) const { return Get<Views::View>(name).Visible(); }
    // The middle of the screen rectangle: one at (600, 400) sized 50 x 50 gives (625, 425).
    Engine::Vector2 Centre(const std::string& name) const {
        const Engine::Rect r = Get<Engine::RectTransform>(name).screenRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    void Tap(const std::string& name) {
        // Press and release at one point with finger 0, sent at once, so the effects can be
        // checked right after the call.
        const Engine::Vector2 at = Centre(name);
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame);
        }
    }
    // Key and mouse events for the next frame.
    void Key(Engine::KeyCode key, bool down) { keyEvents_.emplace_back(key, down); }
    // Holds one position: a second call before the next frame replaces the first, whereas Key adds
    // to its queue.
    void MouseTo(Engine::Vector2 position) { mouseMove_ = position; }
    // The scheme named by its object, "KeyboardScheme" (position 0) or "TouchScheme" (position 1).
    Game::Input::IGameInputController* Scheme(const std::string& name) const {
        // Throws when the object is missing, but returns null when it has no such controller.
        return Object(name).GetComponent<Game::Input::IGameInputController>();
    }
    // Shows the input canvas and the standing controls, as the start of a day does.
    void ShowControls(bool standingUp = true) {
        // Both tasks are left to run while the frames pass. Ten frames are 0.5 s, enough for two
        // default fades of 4 frames in a row.
        manager->Show({}).Forget();
        manager->ShowControlsView(standingUp, {}).Forget();
        Frames(10);
    }

    Engine::CaptureSink log;
    // The services outlive the world, as the project container outlives every scene.
    FakePauseMenu pauseMenu;
    FakeSettings settings;
    FakeTimeAdapter time;
    FakeTokenProvider tokens;
    FakeCheckableEvents checkables;
    FakeAdsService ads;
    FakeRestarter restarter;
    FakeCutscenes cutscenes;
    FakeHints hints;
    // Declaration order matters from here on: assets takes types, loader takes assets, and
    // container, loop and events take world. What is referenced must be built first and is
    // destroyed last.
    Engine::TypeRegistry types;
    Engine::AssetDatabase assets{InputDataFolder(), types};
    Engine::SceneLoader loader{assets};
    Engine::World world;
    Engine::Screen screen{800, 600, 160.0f};
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::EventSystem events{world};
    // These point into the world, which owns the components. player is set in the constructor,
    // manager and controller by Load.
    FakePlayer* player = nullptr;
    Game::Input::GameInputControllerManager* manager = nullptr;
    Game::Input::PlayerInputController* controller = nullptr;

private:
    std::vector<std::pair<Engine::KeyCode, bool>> keyEvents_;
    std::optional<Engine::Vector2> mouseMove_;
};

}  // namespace Zundrel::Testing
