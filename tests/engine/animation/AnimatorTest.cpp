/*
 * Runs an Animator through small in-memory controllers and checks what it reports and logs. A
 * typical test hands a controller to the fixture, sets parameters or asks for a state, steps the
 * frame loop with a chosen delta, then reads state name, normalized time, parameter values,
 * recorded events or captured log records. Parameter setters, Play and the fades act at once,
 * while conditions and exit times are tested when a frame runs. Where a normalized time is
 * compared, the deltas mostly divide the clip length into exact binary fractions, so a changed
 * delta or clip length usually changes the expected numbers too.
 */
#include <gtest/gtest.h>

#include <cmath>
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

// Members are built in declaration order: the loop and the object need the world, and both
// components need the object. The object and its components are held by reference, so the world
// has to outlive their use.
class AnimatorTest : public ::testing::Test {
protected:
    // The fixture keeps a share of the controller, so a test can still edit it after assigning it.
    // Assigning a new controller also starts its default state, which lets one test run several
    // controllers in turn.
    void Use(std::shared_ptr<AnimatorController> c) {
        controller = std::move(c);
        animator.runtimeAnimatorController = controller;
    }
    // A controller of one layer whose states are given.
    static std::shared_ptr<AnimatorController> OneLayer(std::vector<AnimatorParameter> parameters,
                                                        std::vector<AnimatorState> states,
                                                        std::vector<AnimatorTransition> any = {}) {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = std::move(parameters);
        AnimatorLayer layer;
        // This name is the first half of a state's full path, as in "Base.Take".
        layer.name = "Base";
        // No default state is set here, so the machine begins in the first state of the list. The
        // order in which tests pass their states therefore matters.
        layer.states = std::move(states);
        layer.anyStateTransitions = std::move(any);
        c->layers.push_back(std::move(layer));
        return c;
    }
    // While a fade runs this gives the target's name, not the source's, so a matching name alone
    // does not show that a fade is over.
    std::string State(int layer = 0) const {
        return std::string(animator.GetCurrentAnimatorStateInfo(layer).name);
    }
    // Steps separate frames, which differs from one long step: transitions are tested on each
    // frame, and a state entered on one frame starts its clock on the next.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            loop.Step(dt);
        }
    }

    World world;
    FrameLoop loop{world};
    CaptureSink log;
    SceneObject& object = world.CreateObject("Body");
    Animator& animator = object.AddComponent<Animator>();
    EventRecorder& recorder = object.AddComponent<EventRecorder>();
    std::shared_ptr<AnimatorController> controller;
};

// --- conditions

struct ConditionCase {
    const char* label;
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    // Has no bearing on the If and IfNot rows, which leave it at 0.
    float threshold;
    float value;  // written with the setter of the type
    bool fires;
};

TEST_F(AnimatorTest, EachConditionModeFiresOnlyWhenItHolds) {
    // The rows with equal value and threshold fix the boundaries: 0.1 is not greater than 0.1, and
    // 1 is not less than 1.
    const ConditionCase cases[] = {
        {"float greater above", AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.1f, 0.2f,
         true},
        {"float greater equal", AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.1f, 0.1f,
         false},
        {"float less below", AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.1f, 0.05f, true},
        {"float less above", AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.1f, 0.5f, false},
        {"int equals", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 2.0f, 2.0f, true},
        {"int equals other", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 2.0f, 3.0f, false},
        {"int not equal", AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 2.0f, 3.0f, true},
        {"int not equal same", AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 2.0f, 2.0f,
         false},
        {"int greater", AnimatorParameterType::Int, AnimatorConditionMode::Greater, 1.0f, 2.0f, true},
        {"int less", AnimatorParameterType::Int, AnimatorConditionMode::Less, 1.0f, 1.0f, false},
        {"bool if", AnimatorParameterType::Bool, AnimatorConditionMode::If, 0.0f, 1.0f, true},
        {"bool if false", AnimatorParameterType::Bool, AnimatorConditionMode::If, 0.0f, 0.0f, false},
        {"bool ifnot", AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0.0f, 0.0f, true},
        {"bool ifnot true", AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0.0f, 1.0f, false},
        {"trigger set", AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0.0f, 1.0f, true},
        {"trigger unset", AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0.0f, 0.0f, false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The controller is rebuilt for each row, so a row that ended in Target cannot leak its
        // state or its parameter value into the next one.
        AnimatorParameter p{"p", c.type};
        AnimatorCondition condition{c.mode, "p", c.threshold};
        AnimatorTransition go{.destination = "Target", .conditions = {condition}};
        Use(OneLayer({p}, {MakeState("Idle", MakeClip("idle", 1.0f, true), {go}),
                           MakeState("Target", MakeClip("target", 1.0f))}));
        // The setter has to fit the declared type. A mismatch would leave the value unchanged and
        // log a warning, which the count at the end would catch.
        switch (c.type) {
            case AnimatorParameterType::Float:
                animator.SetFloat("p", c.value);
                break;
            case AnimatorParameterType::Int:
                animator.SetInteger("p", static_cast<int>(c.value));
                break;
            case AnimatorParameterType::Bool:
                animator.SetBool("p", c.value != 0.0f);
                break;
            case AnimatorParameterType::Trigger:
                // An unset trigger is expressed by making no call, since SetTrigger takes no
                // value.
                if (c.value != 0.0f) {
                    animator.SetTrigger("p");
                }
                break;
        }
        loop.Step(0.1f);
        EXPECT_EQ(State(), c.fires ? "Target" : "Idle");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold) {
    // Neither an exit time nor a duration is given, so the conditions alone decide and the switch
    // shows on the same frame.
    AnimatorTransition go{.destination = "Run",
                          .conditions = {{AnimatorConditionMode::Greater, "speed", 0.5f},
                                         {AnimatorConditionMode::If, "grounded", 0.0f}}};
    Use(OneLayer(
        {{"speed"}, {"grounded", AnimatorParameterType::Bool}},
        {MakeState("Walk", MakeClip("walk", 1.0f, true), {go}), MakeState("Run", MakeClip("run", 1.0f))}));
    // Speed 1.0 passes the 0.5 threshold while grounded is still false, so one of two conditions
    // holds and Walk has to stay.
    animator.SetFloat("speed", 1.0f);
    loop.Step(0.1f);
    EXPECT_EQ(State(), "Walk");
    animator.SetBool("grounded", true);
    loop.Step(0.1f);
    EXPECT_EQ(State(), "Run");
}

// --- exit times

TEST_F(AnimatorTest, ExitTimeOfOneLeavesWhenTheClipHasPlayedOut) {
    // Exit times are fractions of the state's length, not seconds. With a 1 s clip the two happen
    // to be equal.
    AnimatorTransition back{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f};
    Use(OneLayer(
        {}, {MakeState("Take", MakeClip("take", 1.0f), {back}), MakeState("Idle", MakeClip("idle", 1.0f))}));
    Frames(3, 0.25f);
    EXPECT_EQ(State(), "Take");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // The fourth quarter lands exactly on 1.0, and reaching the mark is enough to leave; it need
    // not be passed.
    loop.Step(0.25f);
    EXPECT_EQ(State(), "Idle");
}

// For a looping state an exit time below one recurs in every loop, here at 0.5, 1.5 and so on. A
// condition that turns true between two marks has to wait for the next one.
TEST_F(AnimatorTest, ExitTimeBelowOneWaitsForTheNextLoopWhenConditionsComeLate) {
    AnimatorTransition go{.destination = "Stop",
                          .conditions = {{AnimatorConditionMode::If, "stop", 0.0f}},
                          .hasExitTime = true,
                          .exitTime = 0.5f};
    Use(OneLayer(
        {{"stop", AnimatorParameterType::Bool}},
        {MakeState("Walk", MakeClip("walk", 1.0f, true), {go}), MakeState("Stop", MakeClip("stop", 1.0f))}));
    Frames(3, 0.25f);  // t = 0.75: the 0.5 mark passed with the condition off
    animator.SetBool("stop", true);
    Frames(2, 0.25f);  // t = 1.25
    EXPECT_EQ(State(), "Walk") << "the exit point of this loop is at 1.5";
    // Moves from 1.25 to 1.5, where mark and condition hold together for the first time.
    loop.Step(0.25f);
    EXPECT_EQ(State(), "Stop");
}

TEST_F(AnimatorTest, ExitTimeWithConditionsWaitsForBoth) {
    AnimatorTransition go{.destination = "Next",
                          .conditions = {{AnimatorConditionMode::If, "go", 0.0f}},
                          .hasExitTime = true,
                          .exitTime = 1.0f};
    Use(OneLayer({{"go", AnimatorParameterType::Bool}}, {MakeState("Once", MakeClip("once", 0.5f), {go}),
                                                         MakeState("Next", MakeClip("next", 1.0f))}));
    // The condition holds from the start, but 0.25 s of a 0.5 s clip is a normalized time of 0.5,
    // short of the exit time of 1.
    animator.SetBool("go", true);
    loop.Step(0.25f);
    EXPECT_EQ(State(), "Once");
    // The opposite half: four more frames carry the state past its end while the condition is off.
    animator.SetBool("go", false);
    Frames(4, 0.25f);
    EXPECT_EQ(State(), "Once") << "played out, but the condition is off";
    animator.SetBool("go", true);
    loop.Step(0.25f);
    EXPECT_EQ(State(), "Next");
}

// --- triggers

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
    AnimatorTransition shoot{.destination = "Shoot",
                             .conditions = {{AnimatorConditionMode::If, "shoot", 0.0f}}};
    // Without this way back the machine would stay in Shoot, and a second shot could not be told
    // from the first.
    AnimatorTransition back{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f};
    Use(OneLayer({{"shoot", AnimatorParameterType::Trigger}},
                 {MakeState("Idle", MakeClip("idle", 1.0f, true), {shoot}),
                  MakeState("Shoot", MakeClip("shoot", 0.5f), {back})}));
    animator.SetTrigger("shoot");
    animator.SetTrigger("shoot");  // twice before an update: still one shot
    // GetBool also reads triggers, which makes a pending one visible without using it up.
    EXPECT_TRUE(animator.GetBool("shoot"));
    loop.Step(0.1f);
    EXPECT_EQ(State(), "Shoot");
    EXPECT_FALSE(animator.GetBool("shoot"));
    // A frame of 0.1 s is 0.2 of the 0.5 s clip, so the exit mark lies about five frames away. The
    // sixth leaves room for the rounding of 0.1.
    Frames(6, 0.1f);
    EXPECT_EQ(State(), "Idle");
    Frames(10, 0.1f);
    EXPECT_EQ(State(), "Idle") << "the trigger does not fire a second time";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionCanUseItOrItIsReset) {
    // Only Idle is given this transition. Walk has no way out, so the trigger has nothing to
    // consume it there.
    AnimatorTransition hit{.destination = "Hit", .conditions = {{AnimatorConditionMode::If, "hit", 0.0f}}};
    Use(OneLayer({{"hit", AnimatorParameterType::Trigger}}, {MakeState("Walk", MakeClip("walk", 1.0f, true)),
                                                             MakeState("Idle", MakeClip("idle", 1.0f), {hit}),
                                                             MakeState("Hit", MakeClip("hit", 1.0f))}));
    animator.SetTrigger("hit");
    Frames(3, 0.1f);
    EXPECT_EQ(State(), "Walk") << "walk has no transition testing the trigger";
    // Passing frames do not expire a trigger; three have gone by and it is still set.
    EXPECT_TRUE(animator.GetBool("hit"));
    // Play does not clear triggers either, so the pending one fires on the first frame spent in
    // Idle.
    animator.Play("Idle");
    loop.Step(0.1f);
    EXPECT_EQ(State(), "Hit");

    animator.Play("Idle");
    animator.SetTrigger("hit");
    // Set and reset happen before a frame runs, so no transition gets to see the trigger.
    animator.ResetTrigger("hit");
    loop.Step(0.1f);
    EXPECT_EQ(State(), "Idle");
}

// --- any state

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateAndComeFirst) {
    // The parameter is a Bool that stays true, so this transition's condition holds on each later
    // frame. canTransitionToSelf is what keeps Die from being entered again and again.
    AnimatorTransition die{.destination = "Die",
                           .conditions = {{AnimatorConditionMode::If, "dead", 0.0f}},
                           .canTransitionToSelf = false};
    // Tests the same condition as the any-state transition, so on the first frame both are ready
    // and only their order decides.
    AnimatorTransition run{.destination = "Run", .conditions = {{AnimatorConditionMode::If, "dead", 0.0f}}};
    Use(OneLayer({{"dead", AnimatorParameterType::Bool}},
                 {MakeState("Walk", MakeClip("walk", 1.0f, true), {run}),
                  MakeState("Run", MakeClip("run", 1.0f)), MakeState("Die", MakeClip("die", 2.0f))},
                 {die}));
    animator.SetBool("dead", true);
    loop.Step(0.5f);
    EXPECT_EQ(State(), "Die") << "the any-state transition wins over the state's own";
    // The frame that entered Die left it at time 0, so three frames of 0.5 s in a 2 s clip give
    // 1.5 / 2 = 0.75. A restart on each frame would read 0.
    Frames(3, 0.5f);
    EXPECT_EQ(State(), "Die");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f)
        << "without transitions to itself the state is not restarted";
}

TEST_F(AnimatorTest, AnyStateTransitionToItselfRestartsTheState) {
    // canTransitionToSelf is left at its default here, which allows Hit to enter itself.
    AnimatorTransition hit{.destination = "Hit", .conditions = {{AnimatorConditionMode::If, "hit", 0.0f}}};
    Use(OneLayer({{"hit", AnimatorParameterType::Trigger}},
                 {MakeState("Idle", MakeClip("idle", 1.0f, true)), MakeState("Hit", MakeClip("hit", 1.0f))},
                 {hit}));
    animator.SetTrigger("hit");
    // This frame enters Hit at time 0; the two after it add 0.25 each and give 0.5.
    loop.Step(0.25f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator.SetTrigger("hit");
    loop.Step(0.25f);
    EXPECT_EQ(State(), "Hit");
    // The restarting frame's own 0.25 s is not added to the new run, so the clock reads exactly 0.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// --- play and cross-fade

TEST_F(AnimatorTest, PlayReportsTheNewStateAtOnceAndKeepsACurrentStateWithoutATime) {
    // A state may have no clip. None serves as the start, so that Play has a different state to
    // move to.
    Use(OneLayer({}, {MakeState("None", nullptr), MakeState("Take", MakeClip("take", 1.2f))}));
    EXPECT_EQ(State(), "None");
    animator.Play("Take");
    // Read before a frame has run: Play takes effect inside the call, and length and hash already
    // belong to the new state.
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Take"));
    EXPECT_TRUE(info.IsName("Base.Take"));
    EXPECT_FALSE(info.IsName("None"));
    EXPECT_FLOAT_EQ(info.length, 1.2f);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Take"));

    // Half of the 1.2 s clip. After Play the next frame counts in full, unlike a frame that takes
    // a transition.
    loop.Step(0.6f);
    // With no time given, playing the state that already runs is a no-op and keeps its position.
    // An explicit 0 is what forces a restart.
    animator.Play("Take");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f) << "kept";
    animator.Play("Take", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "restarted";
    // Play accepts the hash of a short state name as well as the text.
    animator.Play(Animator::StringToHash("None"), 0, 0.0f);
    EXPECT_EQ(State(), "None");
}

TEST_F(AnimatorTest, CrossFadeReportsTheTargetAndEndsAfterItsDuration) {
    Use(OneLayer({}, {MakeState("Walk", MakeClip("walk", 2.0f, true)),
                      MakeState("Run", MakeClip("run", 1.0f, true))}));
    // CrossFade measures its duration in lengths of the state being left: 0.25 × 2 s = 0.5 s, or
    // four frames of 0.125 s. Reading it against Run's 1 s would end the fade after two.
    animator.CrossFade("Run", 0.25f);  // a quarter of Walk's 2 s
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(State(), "Run");
    Frames(3, 0.125f);
    EXPECT_TRUE(animator.IsInTransition(0));
    loop.Step(0.125f);
    EXPECT_FALSE(animator.IsInTransition(0));
    // Run's clock advances from the start of the fade, so the 0.5 s spent fading are already half
    // of its 1 s clip.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

    // Here both the duration and the start offset are in seconds, while the reported time stays a
    // fraction of the target's length.
    animator.CrossFadeInFixedTime("Walk", 0.25f, 0, 0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "0.5 s into 2 s";
    Frames(2, 0.125f);
    EXPECT_FALSE(animator.IsInTransition(0));

    animator.CrossFadeInFixedTime("Run", 0.0f);
    EXPECT_FALSE(animator.IsInTransition(0)) << "a zero-length fade switches at once";
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, TransitionsWaitWhileACrossFadeRuns) {
    // Belongs to B, the target of the fade, and its condition is true from the first frame. Only
    // the running fade holds it back.
    AnimatorTransition go{.destination = "Other", .conditions = {{AnimatorConditionMode::If, "go", 0.0f}}};
    Use(OneLayer({{"go", AnimatorParameterType::Bool}},
                 {MakeState("A", MakeClip("a", 1.0f, true)), MakeState("B", MakeClip("b", 1.0f, true), {go}),
                  MakeState("Other", MakeClip("other", 1.0f))}));
    animator.CrossFadeInFixedTime("B", 0.5f);
    animator.SetBool("go", true);
    // Covers 0.375 s of the 0.5 s fade, so B's transition is not tested yet.
    Frames(3, 0.125f);
    EXPECT_EQ(State(), "B");
    Frames(2, 0.125f);  // the fade ended on the 4th frame
    EXPECT_EQ(State(), "Other");
}

TEST_F(AnimatorTest, ATransitionWithDurationFadesAndReportsItsTarget) {
    // With hasFixedDuration off, the duration is a fraction of the source state: 0.5 × 1 s. The
    // offset is a fraction of the target: 0.25 of Run's 2 s, so Run starts 0.5 s in.
    AnimatorTransition go{.destination = "Run",
                          .conditions = {{AnimatorConditionMode::Greater, "speed", 0.5f}},
                          .duration = 0.5f,
                          .hasFixedDuration = false,
                          .offset = 0.25f};
    Use(OneLayer({{"speed"}}, {MakeState("Walk", MakeClip("walk", 1.0f, true), {go}),
                               MakeState("Run", MakeClip("run", 2.0f, true))}));
    animator.SetFloat("speed", 1.0f);
    // This frame only starts the fade. Its 0.125 s advances neither the fade nor the target, which
    // therefore still stands at its offset.
    loop.Step(0.125f);
    EXPECT_EQ(State(), "Run");
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f) << "starts at its offset";
    // Four frames of 0.125 s make up the 0.5 s of the fade.
    Frames(4, 0.125f);
    EXPECT_FALSE(animator.IsInTransition(0)) << "half of Walk's 1 s";
}

// --- speed and clocks

TEST_F(AnimatorTest, SpeedsScaleStateTimeAndLength) {
    AnimatorState walk = MakeState("Walk", MakeClip("walk", 1.0f, true));
    // The state's own speed and the value of its speed parameter are multiplied, so a change to
    // either one alters the rate.
    walk.speed = 2.0f;
    walk.speedParameter = "walkSpeed";
    Use(OneLayer({{"walkSpeed", AnimatorParameterType::Float, 0.5f}}, {walk}));
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // 2 × 0.5
    animator.SetFloat("walkSpeed", 2.0f);
    // Length follows the parameter without a frame in between: 1 s / (2 × 2) = 0.25 s.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.25f);
    animator.speed = 0.5f;
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);  // + 0.25 × 0.5 × 4
}

TEST_F(AnimatorTest, NormalModeStopsAtTimeScaleZeroAndUnscaledModeRunsOn) {
    Use(OneLayer({}, {MakeState("Idle", MakeClip("idle", 1.0f, true))}));
    // The frame still gets a delta of 0.25, but the scaled time the default mode runs on is 0.
    world.clock.timeScale = 0.0f;
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The mode can be changed on a running animator. The earlier frame is not made up for, so the
    // time reads 0.25 and not 0.5.
    animator.updateMode = AnimatorUpdateMode::UnscaledTime;
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// --- damping

TEST_F(AnimatorTest, DampedFloatFollowsACriticallyDampedSpring) {
    Use(OneLayer({{"walkSpeed"}}, {MakeState("Idle", nullptr)}));
    // From rest at 0 towards 1 the spring is 1 - (1 + wt) e^(-wt), w = 2 / dampTime.
    const float dampTime = 0.3f;
    // One hundred steps of 0.003 s add up to 0.3 s, exactly one damping time.
    const float dt = 0.003f;
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        // The damped overload moves the value inside the call by the delta it is given. No frame
        // is stepped in this test.
        animator.SetFloat("walkSpeed", 1.0f, dampTime, dt);
        const float v = animator.GetFloat("walkSpeed");
        ASSERT_GE(v, previous) << "rises monotonically";
        ASSERT_LE(v, 1.0f) << "never overshoots";
        previous = v;
    }
    const float w = 2.0f / dampTime;
    // At t = 0.3 the product wt is 2, so the curve gives 1 - 3e^(-2), about 0.594. The tolerance
    // leaves room for the error of stepping.
    EXPECT_NEAR(previous, 1.0f - (1.0f + w * 0.3f) * std::exp(-w * 0.3f), 0.01f);
    // Another 6 s, twenty damping times, by which the remaining distance is far below the
    // tolerance.
    for (int i = 0; i < 2000; ++i) {
        animator.SetFloat("walkSpeed", 1.0f, dampTime, dt);
    }
    EXPECT_NEAR(animator.GetFloat("walkSpeed"), 1.0f, 1e-3f);

    // The target differs from the current value, so a step of zero that still moved the value
    // would show.
    animator.SetFloat("walkSpeed", 0.25f, 0.3f, 0.0f);
    EXPECT_NEAR(animator.GetFloat("walkSpeed"), 1.0f, 1e-3f) << "a zero step changes nothing";
    animator.SetFloat("walkSpeed", 0.25f, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(animator.GetFloat("walkSpeed"), 0.25f) << "no damping time sets it at once";
}

TEST_F(AnimatorTest, DampingKeepsItsSpeedAcrossCallsAndAPlainSetDropsIt) {
    Use(OneLayer({{"walkSpeed"}}, {MakeState("Idle", nullptr)}));
    // A plain set places the value at 1 with no speed, the known start for the damped calls below.
    animator.SetFloat("walkSpeed", 1.0f);
    animator.SetFloat("walkSpeed", 0.0f, 0.3f, 0.16f);
    const float first = animator.GetFloat("walkSpeed");
    // The value has to lie strictly between start and target. At 0 the two ways of continuing
    // would look alike.
    ASSERT_GT(first, 0.0f);
    ASSERT_LT(first, 1.0f);
    animator.SetFloat("walkSpeed", 0.0f, 0.3f, 0.16f);
    const float falling = animator.GetFloat("walkSpeed");

    // Writes back the value of the first step but clears the spring's speed. By the exact curve
    // two linked steps leave about 0.37, while a second start from rest leaves about 0.51, so the
    // linked value must be the lower one.
    animator.SetFloat("walkSpeed", first);  // same value, but from rest
    animator.SetFloat("walkSpeed", 0.0f, 0.3f, 0.16f);
    EXPECT_LT(falling, animator.GetFloat("walkSpeed")) << "the spring keeps the speed it had";
}

// --- layers, rebind, enable

TEST_F(AnimatorTest, LayersRunTheirOwnStateMachines) {
    auto c =
        OneLayer({{"aim", AnimatorParameterType::Bool}}, {MakeState("Walk", MakeClip("walk", 1.0f, true))});
    AnimatorLayer arms;
    arms.name = "Arms";
    // A layer of weight 0 still runs its state machine; it is only kept from raising events.
    arms.defaultWeight = 0.0f;
    AnimatorTransition aim{.destination = "Aim", .conditions = {{AnimatorConditionMode::If, "aim", 0.0f}}};
    arms.states = {MakeState("Rest", nullptr, {aim}),
                   MakeState("Aim", MakeClip("aim", 1.0f, false, {At(0.0f, "OnStep")}))};
    // The layer is added before the controller is handed over, and takes index 1 because Base came
    // first.
    c->layers.push_back(arms);
    Use(c);
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_EQ(animator.GetLayerIndex("Arms"), 1);
    EXPECT_EQ(animator.GetLayerName(1), "Arms");
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.0f);
    // Parameters belong to the controller, not to a layer: one set serves both layers, though only
    // Arms tests it.
    animator.SetBool("aim", true);
    // The first frame takes the transition and leaves Aim at time 0; the second plays it past the
    // event at 0, which would be recorded if the layer had weight.
    loop.Step(0.1f);
    loop.Step(0.1f);
    EXPECT_EQ(State(0), "Walk");
    EXPECT_EQ(State(1), "Aim");
    EXPECT_TRUE(recorder.calls.empty()) << "a layer of weight 0 raises no events";
    animator.SetLayerWeight(1, 1.0f);
    // Layer -1 looks the state up by name across the layers, and only Arms has an Aim. The
    // explicit time 0 rewinds it, so the event at 0 is passed once more, now with weight 1.
    animator.Play("Aim", -1, 0.0f);
    loop.Step(0.1f);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"OnStep"});
}

TEST_F(AnimatorTest, RebindAndReenablingGoBackToDefaultsUnlessKept) {
    // The fourth value of "level" is its integer default, so it reads 3 before a setter has been
    // called.
    Use(OneLayer({{"fall", AnimatorParameterType::Bool}, {"level", AnimatorParameterType::Int, 0, 3}},
                 {MakeState("Idle", nullptr), MakeState("Fall", MakeClip("fall", 1.0f))}));
    EXPECT_EQ(animator.GetInteger("level"), 3);
    animator.SetBool("fall", true);
    animator.Play("Fall");
    // Resets parameters and state machines together, back to the controller's defaults.
    animator.Rebind();
    EXPECT_FALSE(animator.GetBool("fall"));
    EXPECT_EQ(State(), "Idle");

    animator.SetBool("fall", true);
    animator.Play("Fall");
    // Switching the whole object off and on has the same effect as Rebind while
    // keepAnimatorStateOnDisable is off.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(animator.GetBool("fall"));
    EXPECT_EQ(State(), "Idle");

    animator.keepAnimatorStateOnDisable = true;
    animator.SetBool("fall", true);
    animator.Play("Fall");
    // Uses the component's own switch instead of the object's; with the flag set, both the
    // parameter and the state survive.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetBool("fall"));
    EXPECT_EQ(State(), "Fall");
}

TEST_F(AnimatorTest, ADisabledAnimatorDoesNotAdvance) {
    Use(OneLayer({}, {MakeState("Idle", MakeClip("idle", 1.0f, true))}));
    // Needed for the check to mean something: without it, re-enabling would reset the state to
    // time 0 and hide whether the disabled frame was counted.
    animator.keepAnimatorStateOnDisable = true;
    loop.Step(0.25f);
    animator.SetEnabled(false);
    loop.Step(0.25f);
    animator.SetEnabled(true);
    // Two frames of 0.25 s ran, but only the first with the animator enabled; counting both would
    // give 0.5.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// --- bad input

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
    Use(OneLayer({{"walkSpeed"}, {"fall", AnimatorParameterType::Bool}}, {MakeState("Idle", nullptr)}));
    // Set after the controller was assigned. The path still appears in the warning, because test
    // and animator share one controller object.
    controller->path = "anim/player.json";
    animator.SetFloat("walkSped", 1.0f);
    // A different value for the same wrong name adds no second warning, so a call repeated on each
    // frame does not flood the log.
    animator.SetFloat("walkSped", 2.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Body"));
    EXPECT_TRUE(log.Contains("anim/player.json"));
    EXPECT_TRUE(log.Contains("walkSped"));

    log.Clear();
    // The name exists but has another type. The value is not converted: 1.0 does not turn the Bool
    // on.
    animator.SetFloat("fall", 1.0f);
    EXPECT_FALSE(animator.GetBool("fall"));
    EXPECT_TRUE(log.Contains("'fall' is a Bool, not a Float"));

    log.Clear();
    animator.Play("Jump");
    // Play and CrossFade name the same missing state and share one warning. With the one for layer
    // 5 that makes the two counted below.
    animator.CrossFade("Jump", 0.1f);
    animator.Play("Idle", 5);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(log.Contains("no state 'Jump' on any layer"));
    EXPECT_TRUE(log.Contains("no layer 5"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

    // Reads of unknown things give neutral results: 0 for a parameter, and for a missing layer an
    // info that does not match Idle.
    EXPECT_EQ(animator.GetFloat("nothing"), 0.0f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(7).IsName("Idle"));
}

TEST_F(AnimatorTest, WithoutAControllerEveryCallIsHarmless) {
    // No controller is assigned in this test. The three calls and the frame share a single
    // warning.
    animator.SetBool("standup", true);
    animator.Play("Take");
    animator.SetTrigger("shoot");
    loop.Step(0.1f);
    EXPECT_FALSE(animator.GetBool("standup"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).name.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("no controller"));
}

TEST_F(AnimatorTest, FaultyControllerDataIsLoggedWithTheAssetAndTheRestPlays) {
    // The three faulty transitions stand before the good one in A's list, so B can be reached only
    // if a bad entry does not stop those after it.
    AnimatorTransition toNowhere{.destination = "Nowhere",
                                 .conditions = {{AnimatorConditionMode::If, "go", 0.0f}}};
    AnimatorTransition wrongType{.destination = "B",
                                 .conditions = {{AnimatorConditionMode::Greater, "go", 0.0f}}};
    // With neither a condition nor an exit time nothing says when to leave, so this is reported as
    // an error.
    AnimatorTransition neither{.destination = "B"};
    AnimatorTransition fine{.destination = "B", .conditions = {{AnimatorConditionMode::If, "go", 0.0f}}};
    // Of two parameters with one name the first counts: "go" has to be the Bool for SetBool and
    // the If condition to work.
    auto c = OneLayer({{"go", AnimatorParameterType::Bool}, {"go", AnimatorParameterType::Float}},
                      {MakeState("A", nullptr, {toNowhere, wrongType, neither, fine}),
                       MakeState("B", nullptr), MakeState("B", nullptr)});
    // An unknown default falls back to a state that exists, here A, from which the good transition
    // leads to B.
    c->layers[0].defaultState = "Missing";
    c->path = "anim/broken.json";
    Use(c);
    animator.SetBool("go", true);
    loop.Step(0.1f);
    EXPECT_EQ(State(), "B");
    for (const char* text : {"'Nowhere'", "names no parameter of a fitting type", "neither conditions",
                             "parameter 'go' is empty or repeated", "state 'B' is empty or repeated",
                             "default state 'Missing'"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text;
    }
    // Each record has to name the asset, whatever its level, so that a message can be traced to
    // its file.
    for (const LogRecord& r : log.records) {
        EXPECT_NE(r.message.find("anim/broken.json"), std::string::npos) << r.message;
    }
}

}  // namespace
}  // namespace Zundrel::Engine
