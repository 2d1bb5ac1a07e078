#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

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
#include "engine/ui/Toggle.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeSaveLoadService.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "ui/widgets/interface/IWidget.h"

namespace Zundrel::UI::Widgets::Testing {

// A screen of controls on an 800x600 pixel-for-unit canvas, with frames of 50 ms, tweens, pointer
// routing and a container holding the fake services. Objects are made dormant, so their components are
// injected before they wake, as a loaded scene's are.
class WidgetsFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 0.05f;

    WidgetsFixture() {
        world.Set<Engine::Screen>(&screen);
        input.Install(loop);
        events.Install(loop);
        tweens.Install(world, loop);
        container.Bind<Data::ISaveLoadService>().FromInstance(&store);
        container.Bind<Game::IPauseController>().FromInstance(&pause);
        container.Bind<Game::Audio::IAudioProvider>().FromInstance(&audio);
        container.Bind<Game::Localization::ILocalizationService>().FromInstance(&localization);
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&level);
        container.Bind<CheckableEvents::IPersistentCheckableEventsProvider>().FromInstance(&persistent);
        scene = &world.CreateScene("Screen");
        root = &world.CreateDormant("Canvas", nullptr, *scene);
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>().scaleMode = Engine::Canvas::ScaleMode::ConstantPixelSize;
    }

    Engine::SceneObject& Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateDormant(name, parent != nullptr ? parent : root, *scene);
    }
    template <class T>
    T& Add(Engine::SceneObject& object) {
        T& component = object.AddComponent<T>();
        container.Inject(component);
        return component;
    }
    // A tappable rectangle covering [x, x+100] x [y, y+50] of the screen.
    Engine::SceneObject& MakeTappable(const std::string& name, float x, float y,
                                      Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = Make(name, parent);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 50.0f});
        rect.SetAnchoredPosition({x, y});
        object.AddComponent<Engine::Image>();
        return object;
    }
    Engine::Button& MakeButton(const std::string& name, float x, float y,
                               Engine::SceneObject* parent = nullptr) {
        return MakeTappable(name, x, y, parent).AddComponent<Engine::Button>();
    }
    // Wakes everything made so far and runs the starts.
    void Wake() {
        world.Awaken(*root);
        world.RunStarts();
    }
    void Tap(const Engine::Component& control) {
        const Engine::Rect r = control.GetComponent<Engine::RectTransform>()->screenRect();
        const Engine::Vector2 centre{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
        events.PointerDown(0, centre);
        events.PointerUp(0, centre);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kFrame);
        }
    }
    // Counts the announcements of a widget.
    int& Count(IWidget& widget) {
        int& n = counts_[&widget];
        widget.OnUpdateValue().Add([&n] { ++n; });
        return n;
    }
    // Switches a screen off and on again, as a menu page shown a second time.
    void ShowAgain(Engine::SceneObject& object) {
        object.SetActive(false);
        object.SetActive(true);
    }

    Data::Testing::FakeSaveLoadService store;
    Game::Testing::FakePauseController pause;
    Game::Audio::Testing::FakeAudioProvider audio;
    Game::Localization::Testing::FakeLocalizationService localization;
    CheckableEvents::CheckableEventsProvider level;
    CheckableEvents::PersistentCheckableEventsProvider persistent;
    Engine::World world;
    Engine::Screen screen{800, 600, 160.0f};
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::InputSystem input{world};
    Engine::EventSystem events{world};
    Engine::Scene* scene = nullptr;
    Engine::SceneObject* root = nullptr;

private:
    std::map<IWidget*, int> counts_;
};

}  // namespace Zundrel::UI::Widgets::Testing
