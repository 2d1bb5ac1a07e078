/*
 * Offers a hint screen's surroundings as fakes that write down what they are asked, plus a world
 * that moves on in fixed steps. Views made with AddView go on the canvas list, where code that
 * searches the canvas can find them, and fade without taking time. Messages, popup keys, analytics
 * events and trace names end up in plain lists of text, so a test compares one list with another.
 * The test world keeps its fakes ahead of the engine objects so that they outlast the components
 * using them.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/trace/Trace.h"
#include "engine/tween/Tween.h"
#include "services/interface/IAnalyticsService.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeSaveLoadService.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/ui/framework/Fakes.h"
#include "tests/ui/framework/NotingAcceptMessagePopup.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"
#include "ui/widgets/interface/IOptionSelection.h"
#include "ui/widgets/interface/Widget.h"

// A small level for the hint pages, the hints screen and the contextual hints: the HUD's views, the
// popup, the game hub, the settings and the pause, all noting what they are asked.
namespace Vorn::Game::Hints::Testing {

namespace Engine = Zundrel::Engine;
namespace Views = Zundrel::Views;
using Lines = std::vector<std::string>;

// Only the list of views carries anything. Code that asks for the images, the canvas or the centre
// point gets null here and has to cope with that.
class FakeCanvasRoot final : public Views::ICanvasRoot {
public:
    const std::vector<Engine::Ref<Views::View>>& GameViews() const override { return views; }
    Engine::RectTransform* CenterPoint() const override { return nullptr; }
    Engine::Image* HoldingInteractionImage() const override { return nullptr; }
    Engine::Image* HudsImage() const override { return nullptr; }
    Engine::Canvas* Canvas() const override { return nullptr; }
    void HideCenterPoint() override {}
    void ShowCenterPoint() override {}
    std::vector<Engine::Ref<Views::View>> views;
};

// Whichever way a message comes in, it lands in the same list, so a test need not know which
// overload was used. Durations, colours and tokens are dropped, and the show event exists for
// listeners but is not raised by the class. The using lines settle calls to Show and Hide on the
// ones of View.
class FakeMessageView final : public Views::View, public Views::IGameMessageView {
public:
    using View::Hide;
    using View::Show;
    Lines shown;
    void SetMessage(const std::string& message) override { shown.push_back(message); }
    Engine::Event<>& OnShowMessage() override { return onShow_; }
    Engine::Task<> ShowMessage(const std::string& m, float, int, Engine::CancellationToken,
                               Engine::Color) override {
        // There is nothing to wait for: the task finishes without suspending, so a caller does not
        // hang on the display time it asked for.
        shown.push_back(m);
        co_return;
    }
    Engine::Task<> ShowMessage(const std::string& m, float, Engine::CancellationToken,
                               Engine::Color) override {
        shown.push_back(m);
        co_return;
    }
    Engine::Task<> ShowMessage(const std::string& m, Engine::CancellationToken, Engine::Color) override {
        shown.push_back(m);
        co_return;
    }

private:
    Engine::Event<> onShow_;
};

// The accept-message popup: notes the keys it shows; the player never accepts.
class FakePopup final : public Zundrel::Testing::NotingAcceptMessagePopup {
public:
    using View::Hide;
    using View::Show;
    Lines shown;

private:
    // Called by the base with the key that is shown; the key is kept as it is, before any
    // translation.
    void Noted(const std::string& key) override { shown.push_back(key); }
};

class FakeAnalytics final : public Zundrel::Services::IAnalyticsService {
public:
    Lines events;
    void Initialize() override {}
    // Flattens an event to one line, the name followed by its pairs. An event "open" with item
    // "Key" and a number under count gives "open item=Key count=?", the pairs standing in the
    // order of the data.
    void CustomEvent(const std::string& name, const Zundrel::Services::AnalyticsData& data) override {
        std::string line = name;
        for (const auto& [key, value] : data) {
            // A value that is not text becomes a question mark, so a test sees that it was sent
            // but not what it was.
            line += " " + key + "=" +
                    (std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "?");
        }
        events.push_back(line);
    }
    void SimpleEvent(const std::string& name) override { events.push_back(name); }
};

// Notes the names of the trace events of one kind.
class TraceNames final : public Engine::TraceSink {
public:
    // Listens from construction to destruction. An event written before the object exists is not
    // noted, so it has to be created ahead of the action under test.
    explicit TraceNames(std::string kind) : kind_(std::move(kind)) { Engine::Trace::AddSink(this); }
    ~TraceNames() override { Engine::Trace::RemoveSink(this); }
    void Write(const Engine::TraceEvent& event) override {
        if (event.kind == kind_) {
            // Copied into a string of its own, so the list does not depend on the event once Write
            // has returned.
            names.push_back(std::string(event.name));
        }
    }
    Lines names;

private:
    std::string kind_;
};

// Tabs as the screens drive them; every selection is announced.
class FakeTabs final : public Zundrel::UI::Widgets::Widget, public Zundrel::UI::Widgets::IOptionSelection {
public:
    // Setting this field directly is silent; going through SelectOptionAt also tells the
    // listeners.
    int selected = 0;
    // Keeps the last value given for a position. A position that is absent was never set, which is
    // different from one set to false.
    std::map<int, bool> interactable;
    int SelectedOption() const override { return selected; }
    void SelectOptionAt(int position) override {
        // Stored before the event goes out, so a listener that asks for the selected option gets
        // the new one. The event is raised even when the position has not changed.
        selected = position;
        OnUpdateValue().Invoke();
    }
    void SetOptionInteractable(int position, bool value) override { interactable[position] = value; }
    // Both names lead to the same event, so a listener on either one hears a selection.
    Engine::Event<>& OnSelectionChanged() override { return OnUpdateValue(); }
    void RefreshValue() override {}
    void SetInteractable(bool) override {}
};

class HintsTestWorld {
protected:
    HintsTestWorld() {
        tweens.Install(world, loop);
        // Marks a translated text visibly: the key "Open" becomes "T(Open)", so a raw key that was
        // never translated stands out in a comparison.
        localization.translate = [](std::string_view key) { return "T(" + std::string(key) + ")"; };
    }

    // At the default step, twenty frames make about one second of game time. A test may pass a
    // longer step to cross a wait in fewer frames.
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) {
            loop.Step(seconds);
        }
    }
    Engine::SceneObject& Object(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    // A view with instant fades, added to the canvas.
    template <class T>
    T& AddView(const std::string& name, Engine::SceneObject* parent = nullptr) {
        auto& view = Object(name, parent).AddComponent<T>();
        // With both times at zero a show or hide needs no run of frames to complete its fade.
        view.showTimeSeconds = view.hideTimeSeconds = 0.0f;
        // Views stand on the canvas in the order they were added, which matters to code that takes
        // the first match.
        canvas.views.push_back(&view);
        return view;
    }

    Engine::CaptureSink log;
    FakeCanvasRoot canvas;
    Zundrel::Utils::Testing::FakeCancellationTokenProvider tokens;
    Zundrel::Testing::FakeCheckableEvents checkables;
    Zundrel::Testing::FakeSettings settings;
    Zundrel::Utils::Testing::FakeTimeAdapter time;
    Zundrel::Game::Testing::FakeGameRestarter restarter;
    Zundrel::Game::Localization::Testing::FakeLocalizationService localization;
    Zundrel::Game::Testing::FakePauseController pause;
    Zundrel::Data::Testing::FakeSaveLoadService store;
    FakeAnalytics analytics;
    // From here on the engine objects follow the fakes. Members are destroyed from the bottom up,
    // so the world's components go while the fakes they point at still exist.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    // Object passes this scene on, so nothing may be created through it in a member declared
    // higher up.
    Engine::Scene& scene = world.CreateScene("Level");
};

}  // namespace Vorn::Game::Hints::Testing
