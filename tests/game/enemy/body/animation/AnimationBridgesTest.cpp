/*
 * Drives the components that sit beside an animator and turn clip events, interactions and facade
 * events into achievements, sounds, door openings, object switches and animator changes. The
 * fixture builds one model whose Attack clip carries named events; a test adds a bridge to that
 * model and either plays the clip or calls the bridge by method name, as a clip event would. The
 * effects are read from the shared lines, the fake audio provider, or the objects and the animator
 * themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "game/enemy/body/animation/AnimationEventBridges.h"
#include "game/enemy/body/animation/AnimationTriggerVolumes.h"
#include "game/interaction/interface/IOpenClose.h"
#include "tests/engine/animation/AnimationTestKit.h"
#include "tests/game/enemy/reactions/ReactionsFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Engine::Testing::At;
using Engine::Testing::MakeClip;
using Engine::Testing::MakeState;
using ReactionsTesting::Lines;

// Records SetOpen calls as text with both flags spelled out and completes at once; closing also
// completes at once but leaves no line.
class NotingDoor final : public Engine::Component, public Game::Interaction::IOpenClose {
public:
    Lines* lines = nullptr;
    Engine::Event<> e[4];
    bool IsOpen() const override { return false; }
    void SetRotationOpen(Engine::Vector3) override {}
    void SetRotationClosed(Engine::Vector3) override {}
    void SetPositionOpen(Engine::Vector3) override {}
    void SetPositionClosed(Engine::Vector3) override {}
    Engine::Event<>& OnStartInteraction() override { return e[0]; }
    Engine::Event<>& OnEndInteraction() override { return e[1]; }
    Engine::Event<>& OnOpen() override { return e[2]; }
    Engine::Event<>& OnClose() override { return e[3]; }
    Engine::Task<> SetClosed(bool, bool) override { return Engine::CompletedTask(); }
    Engine::Task<> SetOpen(bool updateMotion, bool doAnimation) override {
        // The lines pointer must be set beforehand, as it is dereferenced without a check. Flags
        // true and false give "open update"; false and true give "open snap animate".
        lines->push_back(std::string("open ") + (updateMotion ? "update" : "snap") +
                         (doAnimation ? " animate" : ""));
        return Engine::CompletedTask();
    }
};

// A guard whose model plays clips: an attack clip with named events, and states the reactions fade to.
class AnimationBridgesTest : public ::testing::Test, protected ReactionsTesting::ReactionsWorld {
protected:
    AnimationBridgesTest() {
        Engine::Random::InitState(3);
        model = &Object("Model");
        auto controller = std::make_shared<Engine::AnimatorController>();
        Engine::AnimatorLayer layer;
        layer.name = "Base";
        // The three Attack events lie at 0.3, 0.5 and 0.6 in a clip of length one, so playing it
        // for a second passes them all. The Wave clip is also kept in waveClip_, so that the clip
        // interaction can be given the very object the state plays.
        layer.states = {
            MakeState("Idle", MakeClip("Idle", 1.0f, true)),
            MakeState("Attack",
                      MakeClip("Attack", 1.0f, false,
                               {At(0.3f, "AchieveEvent", "Kill"),
                                At(0.5f, "PlaySoundFromAnimationEvent", "Slap"), At(0.6f, "DisableObject")})),
            MakeState("Wave", waveClip_ = MakeClip("Wave", 2.0f)), MakeState("Bow", MakeClip("Bow", 1.0f))};
        controller->layers.push_back(layer);
        Engine::AnimatorParameter mood;
        mood.name = "mood";
        controller->parameters.push_back(mood);
        animator = &model->AddComponent<Engine::Animator>();
        animator->runtimeAnimatorController = controller;
    }

    template <class T>
    T& Bridge(const std::function<void(T&)>& setUp = {}) {
        // Set-up happens between adding the component and running the starts, so start code
        // already sees the configured fields. An empty function is skipped and leaves the
        // defaults.
        T& bridge = model->AddComponent<T>();
        if (setUp) {
            setUp(bridge);
        }
        world.RunStarts();
        return bridge;
    }
    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

    Engine::SceneObject* model = nullptr;
    Engine::Animator* animator = nullptr;
    std::shared_ptr<Engine::AnimationClip> waveClip_;
};

TEST_F(AnimationBridgesTest, TheAttackClipCallsTheBridgesByTheirNames) {
    // Both names are watched, so a bridge that dropped its prefix would show up as "achieved Kill"
    // in the exact comparison below.
    Watch("GuardKill");
    Watch("Kill");
    Bridge<AchieveCheckableEventFromAnimationEvent>([&](auto& b) {
        b.eventNameCode = "Guard";
        b.checkableEventsProvider = &checkables;
    });
    Bridge<SoundPlayerFromAnimationEvent>([&](auto& b) { b.audioProvider = &audio; });
    Engine::SceneObject& knife = Object("Knife");
    Bridge<ActiveObjectFromAnimationEvent>([&](auto& b) { b.objToActive = &knife; });

    animator->Play("Attack");
    Seconds(1.0);
    EXPECT_EQ(lines, (Lines{"achieved GuardKill"})) << "prefix and name joined without a separator";
    EXPECT_EQ(audio.SoundsOf("Play3DSoundFollowingTransform"), (Lines{"Slap"}));
    EXPECT_FALSE(knife.activeSelf());
}

TEST_F(AnimationBridgesTest, AnEmptyPrefixAchievesTheNameItself) {
    Watch("Kill");
    auto& bridge = Bridge<AchieveCheckableEventFromAnimationEvent>(
        [&](auto& b) { b.checkableEventsProvider = &checkables; });
    // The arguments carry the string that a clip event would pass. With no prefix set, the joined
    // name is just "Kill".
    Engine::CallArgs args;
    args.stringValue = "Kill";
    EXPECT_TRUE(bridge.CallMethod("AchieveEvent", args));
    EXPECT_EQ(lines, (Lines{"achieved Kill"}));
}

TEST_F(AnimationBridgesTest, TheOccasionalSoundFollowsItsProbabilityAndTheBarrier) {
    auto& bridge = Bridge<SoundPlayerFromAnimationEvent>([&](auto& b) { b.audioProvider = &audio; });
    Engine::CallArgs args;
    args.stringValue = "Grunt";
    bridge.probToPlay = 0.0f;
    for (int i = 0; i < 20; ++i) {
        bridge.CallMethod("PlaySoundFromAnimationEventSometimes", args);
    }
    EXPECT_TRUE(audio.calls.empty());
    bridge.probToPlay = 1.0f;
    bridge.CallMethod("PlaySoundFromAnimationEventSometimes", args);
    // The occasional sound goes through the method that checks the barrier, unlike the plain sound
    // event, which is recorded as Play3DSoundFollowingTransform.
    EXPECT_EQ(audio.SoundsOf("CheckSoundBarrierAndPlay3DSoundFollowingTransform"), (Lines{"Grunt"}));
}

TEST_F(AnimationBridgesTest, TheDoorAndTheObjectBridgesForwardTheirFlags) {
    Engine::SceneObject& doorObject = Object("Door");
    doorObject.AddComponent<NotingDoor>().lines = &lines;
    auto& door = Bridge<OpenDoorFromAnimationEvent>([&](auto& b) {
        b.door = &doorObject;
        // The test leaves updateMotion alone, so the expected "open update" also shows that its
        // default is true.
        b.doAnimation = false;
    });
    Engine::SceneObject& lamp = Object("Lamp");
    // Starting inactive gives the final check its meaning: the lamp must have been switched on by
    // the call.
    lamp.SetActive(false);
    auto& light = Bridge<ActiveObjectFromAnimationEvent>([&](auto& b) { b.objToActive = &lamp; });
    EXPECT_TRUE(door.CallMethod("OpenDoor", {}));
    EXPECT_TRUE(light.CallMethod("ActiveObject", {}));
    EXPECT_EQ(lines, (Lines{"open update"}));
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(AnimationBridgesTest, AClipInteractionLastsTheClipAndAStateInteractionEndsAtOnce) {
    auto& clipReaction = Bridge<PlayAnimationClipOnInteract>([&](auto& b) {
        b.clip = waveClip_;
        b.timeAdapter = &time;
    });
    auto& stateReaction = Bridge<PlayAnimatorOnInteract>([&](auto& b) { b.animName = "Bow"; });
    EXPECT_EQ(clipReaction.animator.Get(), animator) << "found on the object when empty";

    // This task is complete on return, before a frame has run, so a caller awaiting it is not held
    // for Bow's one second.
    Engine::Task<> instant = stateReaction.DoOnInteract({});
    EXPECT_TRUE(instant.IsCompleted());
    Engine::Task<> lasting = clipReaction.DoOnInteract({});
    // Wave lasts two seconds, so the task must still be pending at 1.9 and done at 2.1. Wave was
    // started after Bow, which is why it is the state left at the end.
    Seconds(1.9);
    EXPECT_FALSE(lasting.IsCompleted());
    Seconds(0.2);
    EXPECT_TRUE(lasting.IsCompleted());
    EXPECT_TRUE(InState("Wave"));
}

TEST_F(AnimationBridgesTest, TheEnemyStoppingToInteractFadesToOneOfItsStates) {
    EnemyParts guard = MakeEnemy("Guard");
    // The guard is a separate object, so its facade is lent the model's animator, whose controller
    // holds the Bow state.
    guard.facade->animator = animator;
    OnEnemy<PlayAnimationOnInteract>(*guard.object, [](auto& c) { c.animationNames = {"Bow"}; });
    guard.facade->stopToInteract.Invoke();
    Seconds(0.5);
    EXPECT_TRUE(InState("Bow"));
}

TEST_F(AnimationBridgesTest, TheFloatSetterSetsAtStartAndOnEachSceneCall) {
    auto& setter = Bridge<SetAnimatorFloatParameter>([&](auto& b) {
        b.animator = animator;
        b.parameterName = "mood";
        b.parameterValue = 2.0f;
    });
    // The value is already there because Bridge ran the starts. The call below then replaces 2.0
    // with 0.5 rather than adding to it.
    EXPECT_FLOAT_EQ(animator->GetFloat("mood"), 2.0f);
    Engine::CallArgs args;
    args.floatValue = 0.5f;
    setter.CallMethod("SetFloat", args);
    EXPECT_FLOAT_EQ(animator->GetFloat("mood"), 0.5f);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
