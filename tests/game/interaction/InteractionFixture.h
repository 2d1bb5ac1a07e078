#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IConditionToInteract.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/ICanvasRoot.h"

// Stand-ins and a small level for the interaction tests. Everything notes what happens into one list.
namespace Zundrel::Game::Interaction::Testing {

using Lines = std::vector<std::string>;

using FakeTokens = Utils::Testing::FakeCancellationTokenProvider;
using FakeAudio = Audio::Testing::FakeAudioProvider;

// The 3D sounds played at and stopped on a transform: "play <group> at <object>", "stop <group> at <object>".
inline Lines SoundLines(const FakeAudio& audio) {
    // Calls to other audio methods are left out. The owner's name is read now, not when the sound
    // was played, so the object must still exist.
    Lines lines;
    for (const auto& call : audio.calls) {
        if (call.method == "Play3DSoundAtTransform") {
            lines.push_back("play " + call.sound + " at " + call.transform->Owner().name);
        } else if (call.method == "Stop3DSoundOfTransform") {
            lines.push_back("stop " + call.sound + " at " + call.transform->Owner().name);
        }
    }
    return lines;
}

using Zundrel::Testing::FakeCanvasRoot;

// An interact reaction that notes its start and end; it can wait some game time first, or fail.
class ScriptedReaction final : public OnInteract {
public:
    // May stay null: Note then drops the line, and the reaction still runs and counts.
    Lines* lines = nullptr;
    std::string label = "reaction";
    double waitSeconds = 0.0;
    bool fails = false;
    int runs = 0;
    Engine::CancellationToken lastToken;

    // The count and the token are stored before the first wait, so a test can read them while the
    // reaction is still running. A cancelled or failing run has a start line but no end line.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override {
        ++runs;
        lastToken = cancellationToken;
        Note(label + " start");
        if (waitSeconds > 0.0) {
            // Without a wait the reaction never suspends and its task is complete when the call
            // returns.
            co_await Engine::Delay(Engine::Seconds(waitSeconds), cancellationToken);
        }
        if (fails) {
            throw std::runtime_error(label + " broke");
        }
        Note(label + " end");
    }

private:
    void Note(const std::string& line) {
        if (lines != nullptr) {
            lines->push_back(line);
        }
    }
};

// A condition to interact with a switch for its answer; its feedback notes itself and can take time.
class FakeCondition final : public Engine::Component, public IConditionToInteract {
public:
    // Must be set before the feedback is shown, since it is used there without a null check; the
    // Condition helper sets it.
    Lines* lines = nullptr;
    std::string label = "condition";
    bool met = true;
    double feedbackSeconds = 0.0;
    int asked = 0;

    // Counts each question, so a test can tell a condition that was passed over from one that was
    // asked and met.
    bool IsMet() override {
        ++asked;
        return met;
    }
    Engine::Event<>& OnConditionMet() override { return onMet_; }
    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override {
        lines->push_back(label + " feedback");
        if (feedbackSeconds > 0.0) {
            co_await Engine::Delay(Engine::Seconds(feedbackSeconds), cancellationToken);
        }
        lines->push_back(label + " feedback end");
    }
    const std::vector<IConditionToInteractEffect*>& effects() const override { return effects_; }

private:
    Engine::Event<> onMet_;
    std::vector<IConditionToInteractEffect*> effects_;
};

// A world with a frame loop, a task scheduler and tweens; frames of 0.1 s of game time.
class InteractionWorld {
protected:
    // Runs after all the members below are built, as it needs both the world and the loop.
    InteractionWorld() { tweens.Install(world, loop); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }
    // Rounds to the nearest whole frame, so 1.1 s gives 11 frames. Without the added half, a
    // product that falls just under a whole number would lose a frame. Less than 0.05 s steps
    // none.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5)); }
    Engine::SceneObject& Object(const char* name, Engine::SceneObject* parent = nullptr) {
        return world.CreateObject(name, parent, &scene);
    }
    // Adds to an object the caller chooses, because it matters on which object a reaction sits.
    ScriptedReaction& Reaction(Engine::SceneObject& object, const char* label, double waitSeconds = 0.0) {
        auto& reaction = object.AddComponent<ScriptedReaction>();
        reaction.lines = &lines;
        reaction.label = label;
        reaction.waitSeconds = waitSeconds;
        return reaction;
    }
    // Creates an object of its own, named after the label, which a test can put into a condition
    // list or destroy by itself.
    FakeCondition& Condition(const char* label, bool met) {
        auto& condition = Object(label).AddComponent<FakeCondition>();
        condition.lines = &lines;
        condition.label = label;
        condition.met = met;
        return condition;
    }

    // The order of these members matters. The loop, scheduler and phases are built from the ones
    // before them, and destruction runs backwards, so the list, tokens, audio and canvas outlive
    // the world whose components point to them.
    Engine::CaptureSink log;
    Lines lines;
    FakeTokens tokens;
    FakeAudio audio;
    FakeCanvasRoot canvas;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::Scene& scene = world.CreateScene("Level");
};

}  // namespace Zundrel::Game::Interaction::Testing
