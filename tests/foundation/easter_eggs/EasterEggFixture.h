#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/easter_eggs/EasterEggsManager.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/settings/Settings.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Game::EasterEggs::Testing {

class FakeLocalization final : public Localization::Testing::FakeLocalizationService {
public:
    FakeLocalization() { currentLanguage = "Spanish"; }
};

using FakeTokens = Utils::Testing::FakeCancellationTokenProvider;

// The message popup: remembers what it was asked to show and never ends its wait (nobody presses).
class FakeMessagePopup final : public Views::View, public Views::IPopupAcceptMessageView {
public:
    struct Shown {
        std::string key;
        Engine::CancellationToken token;
    };

    Engine::Event<>& OnAcceptEvent() override { return accept; }
    // The overload without a key is recorded with an empty one, so it still counts as a request in
    // `shown`.
    Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken token) override { return Record("", token); }
    Engine::Task<> ShowAndWaitToAccept(const std::string& key, Engine::CancellationToken token) override {
        return Record(key, token);
    }
    Engine::Task<> ShowAndWaitToAccept(const std::optional<std::vector<std::string>>&,
                                       Engine::CancellationToken token) override {
        // The list's content is dropped; the marker in angle brackets tells this overload apart
        // from one that was given a key.
        return Record("<list>", token);
    }
    Engine::Task<> ShowAndWaitToAccept(const std::string& title, const std::string&,
                                       Engine::CancellationToken token) override {
        // Only the title is kept: a call with the title A is recorded as "<titled A>", whatever
        // the second text was.
        return Record("<titled " + title + ">", token);
    }
    Engine::Task<> ShowAndWaitToAccept(const std::string& title,
                                       const std::optional<std::vector<std::string>>&,
                                       Engine::CancellationToken token) override {
        return Record("<titled list " + title + ">", token);
    }

    std::vector<Shown> shown;
    Engine::Event<> accept;

private:
    // The four overloads above end here, so `shown` keeps the requests in call order whichever one
    // was used. They share one completion source that this class never completes, hence a caller
    // that awaits the task stays suspended.
    Engine::Task<> Record(const std::string& key, Engine::CancellationToken token) {
        shown.push_back({key, token});
        return pending_.GetTask();
    }
    Engine::TaskCompletionSource<> pending_;
};

using Zundrel::Testing::FakeCanvasRoot;

// A level with the services the easter egg is injected with, a frame loop and a task scheduler.
class EasterEggFixture {
protected:
    // The members below are already built when this body runs, so the container is ready and the
    // bound addresses point to live objects. The services are declared before the container and
    // therefore outlive it.
    EasterEggFixture() {
        container.Bind<CheckableEvents::ICheckableEventsProvider>().FromInstance(&events);
        container.Bind<Data::ISettings>().FromInstance(&settings);
        container.Bind<Localization::ILocalizationService>().FromInstance(&localization);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<Views::ICanvasRoot>().FromInstance(&canvas);
    }

    // A new object with the component, fields set by `fill` and injected before it awakes, as a scene
    // load does; it starts at the next frame.
    template <class T, class Fill>
    T& Spawn(const char* name, Fill&& fill) {
        // Created dormant so that the component cannot awake before `fill` and Inject have run;
        // Awaken comes last for the same reason.
        Engine::SceneObject& object = world.CreateDormant(name, nullptr, level);
        T& component = object.AddComponent<T>();
        fill(component);
        container.Inject(component);
        world.Awaken(object);
        return component;
    }
    template <class T>
    T& Spawn(const char* name) {
        return Spawn<T>(name, [](T&) {});
    }

    void Frame() { loop.Step(1.0f / 60.0f); }

    // The last key equals the first apart from letter case, which lets a test see that the earlier
    // entry wins. The accented keys need case matching beyond ASCII, and only the first channel
    // has an icon address.
    static std::vector<EasterEggData> Channels() {
        return {{"ElRubius", "El Rubius", "", "http://127.0.0.1:1/rubius.png", ""},
                {"ÁlvaroGamer", "Álvaro", "", "", ""},
                {"Ñoño", "Ñoño TV", "", "", ""},
                {"elrubius", "the second of that key", "", "", ""}};
    }

    CheckableEvents::CheckableEventsProvider events;
    Data::Settings settings;
    FakeLocalization localization;
    FakeTokens tokens;
    FakeCanvasRoot canvas;
    // Declaration order matters from here on: the scene, loop, scheduler and container are
    // initialised from `world`, and `phases` needs both the scheduler and the loop.
    Engine::World world;
    Engine::Scene& level = world.CreateScene("Level");
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Container container{world};
};

}  // namespace Zundrel::Game::EasterEggs::Testing
