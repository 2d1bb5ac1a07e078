/*
 * Provides the world that the puzzle tests inherit: a frame loop stepped by hand, a scene to build
 * objects in, and fakes for cutscenes and screen fades. Frames moves the clock, and with it the
 * waits inside the fakes, so nothing here depends on real time. The fakes write what they are
 * asked into one shared journal, stamped with the game time, which lets a test compare order and
 * timing as plain text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/cutscenes/FakeCutscene.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/ISceneTransitionView.h"

// A small level for the puzzle tests: a frame loop of 0.1 s frames, the checkable events and the waits.
namespace Zundrel::Game::Puzzles::Testing {

using Lines = std::vector<std::string>;

using Zundrel::Testing::FakeCanvasRoot;

// What the cutscene and screen fakes are asked, with the game time in milliseconds: "1000 Show(0.5)".
struct Journal {
    const Engine::World* world = nullptr;
    Lines lines;
    void Note(const std::string& what) {
        // Adding 0.5 rounds to the nearest millisecond. Ten steps of 0.1 may add up to slightly
        // less than 1, and a bare cast would then give 999.
        lines.push_back(std::to_string(static_cast<long>(world->clock.time * 1000.0 + 0.5)) + " " + what);
    }
};

// Shortens six decimals to what is needed: "0.500000" becomes "0.5" and "1.000000" first "1.",
// then "1". The trimming stops at the point, so 10 keeps its zero.
inline std::string Secs(float seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Fades take their seconds of game time.
class FakeTransition final : public Views::ISceneTransitionView {
public:
    explicit FakeTransition(Journal& journal) : journal_(journal) {}
    Engine::Event<>& OnShow() override { return onShow_; }
    Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool) override {}
    Engine::Task<> Show(Engine::CancellationToken token) override { return Fade("Show", 0.2f, token); }
    Engine::Task<> Show(float seconds, Engine::CancellationToken token) override {
        return Fade("Show", seconds, token);
    }
    // The window is ignored; this is the same 0.2 second fade as the one without arguments.
    Engine::Task<> Show(IWindow*, Engine::CancellationToken token) override {
        return Fade("Show", 0.2f, token);
    }
    Engine::Task<> Hide(Engine::CancellationToken token) override { return Fade("Hide", 0.2f, token); }
    Engine::Task<> Hide(float seconds, Engine::CancellationToken token) override {
        return Fade("Hide", seconds, token);
    }
    Engine::Task<> ShowTitle(const std::string&, const std::string&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }

private:
    // The text is taken by value, as a coroutine may outlive its caller's temporary. The line is
    // noted before the wait, so it carries the time at which the fade began.
    Engine::Task<> Fade(std::string what, float seconds, Engine::CancellationToken token) {
        journal_.Note(what + "(" + Secs(seconds) + ")");
        co_await Engine::Delay(Engine::Seconds(seconds), token);
    }
    Journal& journal_;
    Engine::Event<> onShow_, onHide_;
};

class FakeCutscene final : public Cutscenes::Testing::FakeCutscene {
public:
    // The time left is given apart from the duration of one second, so a test can stage a cutscene
    // close to its end without playing it.
    FakeCutscene(Engine::Transform& t, std::string name, float timeLeft)
        : Cutscenes::Testing::FakeCutscene(t, std::move(name)) {
        gamePlay = true;
        duration = 1.0f;
        left = timeLeft;
    }
};

// Each cutscene plays for one second of game time.
class FakeCutscenes final : public Cutscenes::ICutsceneManager {
public:
    explicit FakeCutscenes(Journal& journal) : journal_(journal) {}
    std::vector<Cutscenes::ICutscene*> cutscenes;
    const std::vector<Cutscenes::ICutscene*>& Cutscenes() const override { return cutscenes; }
    Engine::Task<> PlayCutscene(const std::string& name, float fade, bool keep, bool show,
                                Engine::CancellationToken token) override {
        // Noted before the wait, so the name, held by reference, is not read after the coroutine
        // is suspended. A call with fade 0 and only show set at 1 second reads "1000 Play Fall 0
        // shown".
        journal_.Note("Play " + name + " " + Secs(fade) + (keep ? " kept" : "") + (show ? " shown" : ""));
        co_await Engine::Delay(Engine::Seconds(1.0), token);
    }
    // Stays false even while PlayCutscene is waiting.
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return events_[0]; }
    Engine::Event<>& OnCutsceneSkip() override { return events_[1]; }
    Engine::Event<>& OnCutsceneEnd() override { return events_[2]; }
    void StopCutscene(const std::string& name) override { journal_.Note("Stop " + name); }
    void StopCutscenes() override {}
    // Playing by pointer leaves no line and takes no time, unlike playing by name.
    Engine::Task<> PlayCutscene(Cutscenes::ICutscene*, float, bool, bool,
                                Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    const std::string& LastCutscenePlayedName() const override { return last_; }

private:
    Journal& journal_;
    Engine::Event<> events_[3];
    std::string last_;
};

class PuzzleWorld {
protected:
    // Ten frames make one second of game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // Game time in milliseconds, as the frames count it.
    long Milliseconds() const { return static_cast<long>(world.clock.time * 1000.0 + 0.5); }
    // Objects made here are not dormant, so a component that reads its fields on waking needs
    // Dormant instead.
    Engine::SceneObject& Object(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    // Not awoken until Awaken: fields are set first, as a scene file does.
    Engine::SceneObject& Dormant(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return world.CreateDormant(name, parent, scene);
    }
    bool Achieved(const std::string& name) { return events.GetCheckableEvent(name)->Achieved(); }

    // The order of the members matters, as they are destroyed in reverse. The world goes before
    // the events, tokens, time and canvas its components point to, and the log is there for the
    // whole life of the rest.
    Engine::CaptureSink log;
    // Only the address of the world is taken here, because the world is constructed further down.
    // Nothing may be noted before that.
    Journal journal{&world};
    CheckableEvents::CheckableEventsProvider events;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Utils::Testing::FakeTimeAdapter time;
    FakeCanvasRoot canvas;
    Engine::World world;
    // The loop, the scheduler and its phases refer to the world or its clock, so they must be
    // declared after it.
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Scene& scene = world.CreateScene("Level");
    FakeTransition transition{journal};
    FakeCutscenes cutscenes{journal};
};

}  // namespace Zundrel::Game::Puzzles::Testing
