/*
 * Builds a small running engine for view tests and moves it on frame by frame. The constructor
 * installs input, pointer events and tweens on one frame loop, binds the fakes into the container
 * and creates the canvas. The Make helpers then build objects under that canvas, and MakeView also
 * injects the new view. Frames steps the loop by a fixed time, so a fade advances by a known
 * amount. The container gets the addresses of the fakes, so a test steers its views by changing
 * those members.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Fakes.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Testing {

// A resource line of the loot popups.
class FakeResourceItemView final : public Engine::Component, public Views::IResourceItemView {
public:
    void SetAmount(int value) override { amount = value; }
    void SetIcon(Engine::AssetRef<Engine::Sprite> value) override { icon = std::move(value); }
    // Starts at -1, so a line that was not set can be told from one set to 0.
    int amount = -1;
    Engine::AssetRef<Engine::Sprite> icon;
};

// One world with the frame loop, task waits, tweens, pointer routing on an 800x600 pixel-for-unit
// canvas, and a container holding the fake services. Frames are 50 ms, so a default 0.2 s fade takes 4.
class ViewFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    ViewFixture() {
        world.Set<Engine::Screen>(&screen);
        input.Install(loop);
        events.Install(loop);
        tweens.Install(world, loop);
        container.Bind<Game::IPauseController>().FromInstance(&pause);
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<Game::Localization::ILocalizationService>().FromInstance(&localization);
        container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&checkables);
        container.Bind<Services::IAdsService>().FromInstance(&ads);
        Engine::SceneObject& canvasObject = world.CreateObject("Canvas");
        canvasObject.AddComponent<Engine::RectTransform>();
        auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
        canvas.scaleMode = Engine::Canvas::ScaleMode::ConstantPixelSize;
        canvas.Refresh();
        root = &canvasObject;
    }

    // A full-screen view object with its canvas group, injected like a loaded one.
    template <class T>
    T& MakeView(const std::string& name, Engine::SceneObject* parent = nullptr) {
        // Without a parent the view goes under the canvas, which the constructor has stored in
        // root.
        Engine::SceneObject& object = world.CreateObject(name, parent != nullptr ? parent : root);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta make the rect as large as its parent,
        // so a view under a smaller parent fills just that parent.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        // The group is added before the view, so it is already on the object when the view is
        // created and injected.
        object.AddComponent<Engine::CanvasGroup>();
        T& view = object.AddComponent<T>();
        container.Inject(view);
        return view;
    }
    // A button covering [x, x+w] x [y, y+h] of the screen.
    Engine::Button& MakeButton(const std::string& name, Engine::SceneObject& parent, float x, float y,
                               float w = 100.0f, float h = 50.0f) {
        Engine::SceneObject& object = world.CreateObject(name, &parent);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        // With anchors and pivot all at (0, 0), the anchored position is the button's own corner.
        // It equals screen coordinates only if the parent's corner is at the screen's origin, as
        // for a view from MakeView without a parent.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, y});
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }
    Engine::Text& MakeText(const std::string& name, Engine::SceneObject& parent) {
        Engine::SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<Engine::RectTransform>();
        auto& text = object.AddComponent<Engine::Text>();
        // A label laid over a button must not take the pointer events meant for the button.
        text.raycastTarget = false;
        return text;
    }
    // A tap in the middle of the button, routed like a finger.
    void Tap(const Engine::Button& button) {
        const Engine::Rect r = button.GetComponent<Engine::RectTransform>()->screenRect();
        // A 100x50 button at (100, 50) is tapped at (150, 75).
        const Engine::Vector2 centre{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
        // Press and release share pointer 0 and one point, with no frame between them. Whatever
        // needs time after the tap needs a call to Frames.
        events.PointerDown(0, centre);
        events.PointerUp(0, centre);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame);
        }
    }
    // The task is dropped, so this returns without waiting for it.
    void Pause() { pause.PauseGame(false, {}).Forget(); }
    void Resume() { pause.UnpauseGame(true); }

    // Members are built in this order, and world comes first because the initialisers below use it
    // or its clock. For the same reason phases must follow scheduler and loop.
    Engine::World world;
    Engine::Screen screen{800, 600, 160.0f};
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::InputSystem input{world};
    Engine::EventSystem events{world};
    FakePauseController pause{world.clock};
    FakeSettings settings;
    FakeLocalization localization;
    FakeTimeAdapter time;
    FakeTokenProvider tokens;
    FakeCheckableEvents checkables;
    FakeAdsService ads;
    // Null until the end of the constructor.
    Engine::SceneObject* root = nullptr;
};

}  // namespace Zundrel::Testing
