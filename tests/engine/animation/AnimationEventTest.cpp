/*
 * Checks when and to whom an Animator delivers the events of its clips. The fixture puts an
 * Animator and an EventRecorder on one object, PlayClip hands the animator a small controller, and
 * Frames steps the loop and collects the recorded calls frame by frame. Events reach components by
 * method name, while a Listener hears them whatever their name. Playing forward, a frame covers
 * the time after its start up to and including its end, and the frame that enters a state includes
 * the entry time as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "tests/engine/animation/AnimationTestKit.h"

namespace Zundrel::Engine {
namespace {

using namespace Testing;

// Hears every event, with where it came from.
class Listener : public Component, public IAnimationEventReceiver {
public:
    // Keeps its own copies of the names, so entries stay readable after the event, the clip or the
    // animator is gone.
    struct Heard {
        std::string function;
        std::string clip;
        float weight;
    };
    std::vector<Heard> heard;
    // Optional reaction of a test to an event; left empty, the listener just records.
    std::function<void(const AnimationEvent&)> react;

    void OnAnimationEvent(const AnimationEvent& e, const AnimationEventSource& source) override {
        // Recorded before react runs, so the event is on the list even when the reaction throws or
        // destroys the animator.
        heard.push_back({e.functionName, source.clip.name, source.weight});
        // Calling an empty std::function would throw bad_function_call.
        if (react) {
            react(e);
        }
    }
};

class AnimationEventTest : public ::testing::Test {
protected:
    // One state playing `clip`, plus an empty "Other" state.
    void PlayClip(std::shared_ptr<AnimationClip> clip) {
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayer layer;
        layer.name = "Base";
        // "Clip" comes first and is the state the tests find playing without a call to Play.
        // "Other" has no events, so a switch to it adds no calls.
        layer.states = {MakeState("Clip", clip), MakeState("Other", MakeClip("other", 1.0f, true))};
        c->layers.push_back(layer);
        // Kept as a pointer to the non-const controller, so a test can still change it after the
        // animator has it.
        controller = c;
        animator.runtimeAnimatorController = c;
    }
    // Steps frames of dt and returns, per frame, the calls made in it.
    std::vector<std::vector<std::string>> Frames(int count, float dt) {
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < count; ++i) {
            // Cleared before each step, so after Frames returns recorder.calls holds the calls of
            // the last frame alone.
            recorder.calls.clear();
            loop.Step(dt);
            out.push_back(recorder.calls);
        }
        return out;
    }

    // The order of these members matters: the loop, the object and its components are all made
    // from the world or from each other while the fixture is being built.
    World world;
    FrameLoop loop{world};
    CaptureSink log;
    SceneObject& object = world.CreateObject("Enemy");
    Animator& animator = object.AddComponent<Animator>();
    EventRecorder& recorder = object.AddComponent<EventRecorder>();
    std::shared_ptr<AnimatorController> controller;
};

using Calls = std::vector<std::vector<std::string>>;

TEST_F(AnimationEventTest, EventsFireInTheFrameThatReachesTheirTime) {
    // The events are listed out of order on purpose. Frames end at 0.25, 0.5, 0.75 and 1.0, so the
    // event at 0.5 falls in the second frame, the third has none, and the one at 1.0 still counts
    // as reached in the fourth.
    PlayClip(MakeClip(
        "walk", 1.0f, false,
        {At(0.5f, "OnCrawlStep"), At(0.0f, "OnStep"), At(0.25f, "OnStep"), At(1.0f, "PlaySound", "End")}));
    const Calls calls = Frames(6, 0.25f);
    EXPECT_EQ(calls, (Calls{{"OnStep", "OnStep"}, {"OnCrawlStep"}, {}, {"PlaySound(End)"}, {}, {}}))
        << "the first frame covers [0, 0.25]; a clip that does not loop stops raising at its end";
}

TEST_F(AnimationEventTest, AFrameThatSkipsSeveralEventsRaisesThemAllInTimeOrder) {
    PlayClip(MakeClip("walk", 1.0f, false,
                      {At(0.75f, "SetLevel", "", 0, 3), At(0.1f, "OnStep"), At(0.4f, "OnCrawlStep")}));
    // One frame covers 0 to 0.9 and so passes 0.1, 0.4 and 0.75, which must come in that order and
    // not in the order listed.
    const Calls calls = Frames(1, 0.9f);
    EXPECT_EQ(calls, (Calls{{"OnStep", "OnCrawlStep", "SetLevel(3)"}}));
}

TEST_F(AnimationEventTest, LoopingClipsRaiseTheirEventsEveryLoopEvenWithinOneFrame) {
    // Times count on across loops: with a length of 0.5, OnStep is due at 0, 0.5, 1.0 and
    // OnCrawlStep at 0.25, 0.75, 1.25.
    PlayClip(MakeClip("run", 0.5f, true, {At(0.0f, "OnStep"), At(0.25f, "OnCrawlStep")}));
    Calls calls = Frames(1, 0.125f);
    EXPECT_EQ(calls, (Calls{{"OnStep"}}));
    calls = Frames(1, 1.0f);  // (0.125, 1.125]: 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(calls, (Calls{{"OnCrawlStep", "OnStep", "OnCrawlStep", "OnStep"}}));
    calls = Frames(4, 0.0625f);  // (1.125, 1.375]
    // The second small frame ends exactly at 1.25, which is OnCrawlStep's time in the third loop.
    EXPECT_EQ(calls, (Calls{{}, {"OnCrawlStep"}, {}, {}}));
}

TEST_F(AnimationEventTest, EventsAreNotRaisedTwiceAtTimeScaleZeroOrAtTheirExactTime) {
    PlayClip(MakeClip("walk", 1.0f, true, {At(0.0f, "OnStep"), At(0.5f, "OnCrawlStep")}));
    // Each frame now has no length, so OnStep at 0 can come only from the entry into the state.
    world.clock.timeScale = 0.0f;
    EXPECT_EQ(Frames(3, 0.25f), (Calls{{"OnStep"}, {}, {}}))
        << "the entry time is raised once, then time stands";
    world.clock.timeScale = 1.0f;
    // Time goes on from 0, which was already covered and is not raised again; the second frame
    // ends exactly at 0.5.
    EXPECT_EQ(Frames(3, 0.25f), (Calls{{}, {"OnCrawlStep"}, {}}));
}

TEST_F(AnimationEventTest, EachArgumentKindReachesTheMemberOfItsType) {
    // Each event fills the argument slot its method needs. Toggle takes a bool, which comes from
    // the integer slot: 1 reads as on.
    PlayClip(
        MakeClip("talk", 1.0f, false,
                 {At(0.1f, "PlaySound", "Slap"), At(0.2f, "SetLevel", "", 0.0f, 7),
                  At(0.3f, "Scale", "", 2.5f), At(0.4f, "Toggle", "", 0.0f, 1), At(0.5f, "Named", "Door")}));
    Frames(1, 1.0f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"PlaySound(Slap)", "SetLevel(7)", "Scale(2.50)",
                                                        "Toggle(on)", "Named(Door)"}));
}

TEST_F(AnimationEventTest, EveryComponentOfTheObjectWithTheNameIsCalledAndListenersHearAll) {
    EventRecorder& second = object.AddComponent<EventRecorder>();
    Listener& listener = object.AddComponent<Listener>();
    SceneObject& child = world.CreateObject("Child", &object);
    EventRecorder& elsewhere = child.AddComponent<EventRecorder>();
    // No recorder declares "Unheard", so the listener alone takes it, and that is enough to avoid
    // the warning for a missing receiver.
    PlayClip(MakeClip("walk", 1.0f, false, {At(0.5f, "OnStep"), At(0.6f, "Unheard")}));
    Frames(1, 1.0f);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"OnStep"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"OnStep"});
    EXPECT_TRUE(elsewhere.calls.empty()) << "only the animator's own object";
    // One entry for each event, although two recorders sit on the same object.
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].function, "OnStep");
    EXPECT_EQ(listener.heard[0].clip, "walk");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a listener counts as a receiver";
}

TEST_F(AnimationEventTest, AnEventWithoutReceiverIsLoggedOnce) {
    PlayClip(MakeClip("walk", 0.5f, true, {At(0.25f, "OnStpe")}));
    // Set after the controller was assigned but before the first step, so the warning can name the
    // file.
    controller->path = "anim/enemy.json";
    // Each frame is one whole loop of the clip, so the event comes due four times for a single
    // warning.
    Frames(4, 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("'OnStpe'"));
    EXPECT_TRUE(log.Contains("'walk'"));
    EXPECT_TRUE(log.Contains("anim/enemy.json"));
}

TEST_F(AnimationEventTest, DuringACrossFadeBothClipsRaiseWithTheirShare) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {MakeState("Walk", MakeClip("walk", 1.0f, true, {At(0.75f, "OnStep")})),
                    MakeState("Crawl", MakeClip("crawl", 1.0f, true, {At(0.25f, "OnCrawlStep")}))};
    c->layers.push_back(layer);
    animator.runtimeAnimatorController = c;
    Listener& listener = object.AddComponent<Listener>();
    // Brings walk to 0.5 before the fade starts, leaving its event at 0.75 for the next frame.
    loop.Step(0.5f);
    animator.CrossFadeInFixedTime("Crawl", 0.5f);
    loop.Step(0.5f);  // walk (0.5, 1.0], crawl [0, 0.5]
    // Both events lie 0.25 into the frame; the clip being left is delivered first.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnStep", "OnCrawlStep"}));
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_FLOAT_EQ(listener.heard[0].weight, 1.0f);
    // The fade lasts 0.5, as long as the frame, so shares taken at its end would be the other way
    // round.
    EXPECT_FLOAT_EQ(listener.heard[1].weight, 0.0f) << "the share at the start of the frame";
}

TEST_F(AnimationEventTest, HandlersMayChangeTheAnimatorOrDestroyIt) {
    Listener& listener = object.AddComponent<Listener>();
    PlayClip(MakeClip("walk", 1.0f, false, {At(0.1f, "OnStep"), At(0.2f, "OnCrawlStep")}));
    listener.react = [&](const AnimationEvent& e) {
        if (e.functionName == "OnStep") {
            animator.Play("Other");
        }
    };
    // The frame passes both 0.1 and 0.2, so OnCrawlStep is already due when OnStep's handler
    // switches the state.
    Frames(1, 0.5f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnStep", "OnCrawlStep"}))
        << "events already passed in the frame are still delivered";
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Other");

    // Starts the clip again from 0, so that both events are due once more for the second handler.
    animator.Play("Clip", 0, 0.0f);
    listener.react = [&](const AnimationEvent&) { world.DestroyImmediate(animator); };
    Frames(1, 0.5f);
    // The fixture's animator reference points to a destroyed component from here on, so the object
    // is asked instead.
    EXPECT_EQ(object.GetComponent<Animator>(), nullptr);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"OnStep"})
        << "nothing more after the animator is gone";
}

TEST_F(AnimationEventTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    Listener& listener = object.AddComponent<Listener>();
    listener.react = [](const AnimationEvent&) { throw std::runtime_error("boom"); };
    PlayClip(MakeClip("walk", 1.0f, false, {At(0.1f, "OnStep"), At(0.2f, "OnStep")}));
    Frames(1, 0.5f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnStep", "OnStep"}));
    // One error for each throw: unlike the warning for a missing receiver, a repeat is logged
    // again.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("boom"));
    Frames(1, 0.6f);
    // 0.5 + 0.6 = 1.1 over a length of 1.0: the time of a clip that does not loop runs on past 1.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.1f) << "the animator goes on";
}

TEST_F(AnimationEventTest, BackwardsPlaybackRaisesEventsInReverse) {
    auto clip = MakeClip("door", 1.0f, false, {At(0.2f, "OnStep"), At(0.6f, "OnCrawlStep")});
    PlayClip(clip);
    // Starts at the end of the clip, so the negative speed has the whole length to run back
    // through.
    animator.Play("Clip", 0, 1.0f);
    animator.speed = -1.0f;
    Frames(1, 0.1f);  // the entry at 1.0 raises nothing: the window is [0.9, 1.0)
    EXPECT_TRUE(recorder.calls.empty());
    // Runs from 0.9 back to 0 and so meets 0.6 before 0.2.
    Frames(1, 0.9f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnCrawlStep", "OnStep"}));
}

// A component of a derived type keeps its base's names and adds its own.
class BaseReceiver : public Component, public MethodTarget<BaseReceiver> {
public:
    std::vector<std::string> calls;
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("OnStep", &BaseReceiver::OnStep);
        m.Add("OnDie", &BaseReceiver::OnDie);
    }
    void OnStep() { calls.push_back("base.OnStep"); }
    void OnDie() { calls.push_back("base.OnDie"); }
};
class DerivedReceiver : public BaseReceiver {
public:
    // Hides the base's function of the same name, so the base's entries are in the table only
    // because they are added explicitly.
    template <class M>
    static void DeclareMethods(M& m) {
        // The base goes first so that the second "OnStep" below replaces its entry; OnDie stays as
        // the base declared it.
        BaseReceiver::DeclareMethods(m);
        m.Add("OnStep", &DerivedReceiver::Step);
        m.Add("ShootWeapon", &DerivedReceiver::Shoot);
    }
    // MethodTarget was given BaseReceiver as its type, so the inherited call knows the base's
    // table. Passing *this from here makes the lookup use DerivedReceiver's.
    bool CallMethod(std::string_view name, const CallArgs& args) override {
        return CallDeclaredMethod(*this, name, args);
    }
    void Step() { calls.push_back("derived.OnStep"); }
    void Shoot() { calls.push_back("derived.Shoot"); }
};

TEST_F(AnimationEventTest, DerivedTypesExtendAndReplaceTheirBaseNames) {
    DerivedReceiver& d = object.AddComponent<DerivedReceiver>();
    PlayClip(
        MakeClip("attack", 1.0f, false, {At(0.1f, "OnStep"), At(0.2f, "OnDie"), At(0.3f, "ShootWeapon")}));
    Frames(1, 0.5f);
    // OnStep is called once, in its derived form, and not a second time through the base.
    EXPECT_EQ(d.calls, (std::vector<std::string>{"derived.OnStep", "base.OnDie", "derived.Shoot"}));
}

}  // namespace
}  // namespace Zundrel::Engine
