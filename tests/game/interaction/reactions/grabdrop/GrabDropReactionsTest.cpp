/*
 * Checks the reactions that run when an item is grabbed, dropped or consumed: event flags, object
 * switches, sound and noise, player masking, the vision view and animator bools. The fixture holds
 * one item; a test adds reactions to it, then Grab, Drop or Consume finds them by interface and
 * calls each in turn. Reactions on other objects are called directly or through a grabbable's own
 * event. Flags are kept in one shared events provider, while views and listeners write to the
 * shared lines list, which also shows the order of calls.
 */
#include "game/interaction/reactions/grabdrop/GrabDropReactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/interaction/interactables/Interactable.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/world/FakeNoiseManager.h"
#include "ui/hud/interface/IThroughtImagePlayerVisionView.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// A mask the player's target keeps, as the enemies' sight reads it.
class MaskedTarget final : public IA::ITarget {
public:
    // Starts at 0, so the test can tell the value written on grab from the untouched state.
    int mask = 0;
    int MaskedToEnemiesWithLevel() const override { return mask; }
    void SetMaskedToEnemiesWithLevel(int value) override { mask = value; }
    Engine::Event<>& OnBeCatched() override { return none_; }
    bool IsVisible() const override { return true; }
    void SetIsVisible(bool) override {}
    bool Alive() const override { return true; }
    bool CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) override {
        return false;
    }
    void OnCatch(Engine::Transform&) override {}
    void OnHit() override {}
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override { return nullptr; }
    Engine::Transform* FeetPosition() const override { return nullptr; }
    Engine::Collider* Collider() const override { return nullptr; }

private:
    Engine::Event<> none_;
};

class FakeVisionView final : public Views::View, public Views::IThroughtImagePlayerVisionView {
public:
    using View::Hide;
    using View::Show;
    // Has to be set before the view is shown or hidden, since both write through it without a null
    // check.
    Lines* lines = nullptr;
    Engine::Task<> Show(std::shared_ptr<const Engine::Sprite> sprite, Engine::CancellationToken) override {
        // A missing sprite gets its own text, so a test can tell whether the image really reached
        // the view.
        lines->push_back(sprite != nullptr ? "vision shown" : "vision shown empty");
        co_return;
    }
    Engine::Task<> Hide(Engine::CancellationToken) override {
        lines->push_back("vision hidden");
        co_return;
    }
};

// Builds a named bool parameter, which a test adds to a controller before the animator uses it.
Engine::AnimatorParameter BoolParameter(const char* name) {
    Engine::AnimatorParameter parameter;
    parameter.name = name;
    parameter.type = Engine::AnimatorParameterType::Bool;
    return parameter;
}

// An item lying in the level; Grab, Drop and Consume call its reactions as its owners do.
class GrabDropReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    template <class T>
    T& Add() {
        return item.AddComponent<T>();
    }
    // Reactions that work with flags need the events provider. Giving them all the same one lets
    // Achieved see what any of them changed.
    template <class T>
    T& AddWithEvents() {
        auto& reaction = item.AddComponent<T>();
        reaction.checkableEventsProvider = &events;
        return reaction;
    }
    // Only reactions on the item itself are found. One placed on another object has to be called
    // by the test.
    void Grab() {
        for (IOnGrab* reaction : item.GetComponents<IOnGrab>()) {
            reaction->DoOnGrab();
        }
    }
    void Drop() {
        for (IOnDrop* reaction : item.GetComponents<IOnDrop>()) {
            reaction->DoOnDrop();
        }
    }
    void Consume() {
        for (IOnConsume* reaction : item.GetComponents<IOnConsume>()) {
            reaction->DoOnConsume();
        }
    }
    // Reads the flag by name from the shared provider, the same lookup the tests use to set a flag
    // up.
    bool Achieved(const std::string& name) { return events.GetCheckableEvent(name)->Achieved(); }

    Engine::PhysicsWorld physics{world};
    CheckableEvents::CheckableEventsProvider events;
    Engine::SceneObject& item = Object("Lure");
};

TEST_F(GrabDropReactionsTest, FlagsFollowTheItemIntoAndOutOfTheHand) {
    AddWithEvents<CheckableEventOnGrabDrop>().eventToAchieveIfObjectOnHand = "InHand";
    AddWithEvents<FailCheckableEventOnGrab>().failEventName = "LureInPlace";
    // Despite the field's name, this reaction achieves the named event on drop, as the
    // expectations for LureThrown show.
    AddWithEvents<AchieveCheckableEventOnDrop>().eventToFailOnDropName = "LureThrown";
    AddWithEvents<FailCheckableEventOnDrop>().eventToFailOnDropName = "Carrying";
    // These two flags are achieved beforehand because their reactions clear them; starting
    // unachieved, the later false checks would prove nothing.
    events.GetCheckableEvent("LureInPlace")->Achieve();
    events.GetCheckableEvent("Carrying")->Achieve();

    Grab();
    EXPECT_TRUE(Achieved("InHand"));
    EXPECT_FALSE(Achieved("LureInPlace"));
    // A grab alone must leave the drop flag untouched.
    EXPECT_FALSE(Achieved("LureThrown"));

    Drop();
    EXPECT_FALSE(Achieved("InHand"));
    EXPECT_TRUE(Achieved("LureThrown"));
    EXPECT_FALSE(Achieved("Carrying"));

    // The second grab sets InHand again, so the check after Consume shows that consuming clears it
    // without any drop.
    Grab();
    Consume();
    EXPECT_FALSE(Achieved("InHand")) << "an item used up in the hand is no longer held";
}

TEST_F(GrabDropReactionsTest, ObjectsSwitchAndTheItemSettlesAsTold) {
    Engine::SceneObject& glow = Object("Glow");
    glow.SetActive(false);
    auto& showGlow = Add<ActiveObjectOnGrabDrop>();
    showGlow.objectToActive = &glow;
    Engine::SceneObject& tag = Object("Tag");
    auto& hideTag = Add<ActiveObjectOnGrabDrop>();
    hideTag.objectToActive = &tag;
    // Turns the direction round: the tag goes off on grab and comes back on drop, the opposite of
    // the glow.
    hideTag.activeOnGrab = false;
    Engine::SceneObject& full = Object("Full");
    Engine::SceneObject& empty = Object("Empty");
    empty.SetActive(false);
    auto& swap = Add<SwitchBetweenObjectsOnDrop>();
    swap.objectActiveOnBegin = &full;
    // The pair starts with full active and empty inactive, the state in which a drop swaps them.
    swap.objectUnactiveOnBegin = &empty;
    Add<SetRotationOnDrop>().rotation = {0.0f, 90.0f, 0.0f};
    auto& trigger = item.AddComponent<Engine::BoxCollider>();
    Add<SetColliderTriggerOnDrop>().colliderToTrigger = &trigger;
    Engine::SceneObject& lock = Object("Lock");
    auto& lockInteractable = lock.AddComponent<Interactable>();
    lockInteractable.SetEnabled(false);
    // The field takes the scene object and not the component, so the reaction has to reach the
    // Interactable through it.
    Add<EnableInteractableOnDrop>().interactable = &lock;

    Grab();
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_FALSE(tag.activeSelf());
    EXPECT_TRUE(full.activeSelf()) << "nothing swaps on grab";

    Drop();
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_TRUE(tag.activeSelf());
    EXPECT_FALSE(full.activeSelf());
    EXPECT_TRUE(empty.activeSelf());
    EXPECT_NEAR(item.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(trigger.isTrigger);
    EXPECT_TRUE(lockInteractable.Enabled());

    // Now both objects are active, which is not the starting state of the pair, so another drop
    // has to leave them alone.
    full.SetActive(true);
    Drop();
    EXPECT_TRUE(full.activeSelf()) << "the swap goes one way: with both active nothing changes";
    EXPECT_TRUE(empty.activeSelf());
}

TEST_F(GrabDropReactionsTest, ADroppedItemSoundsMakesNoiseOrLeavesTheLevel) {
    Environment::Noise::Testing::FakeNoiseManager noise;
    item.transform().SetPosition({1.0f, 0.0f, 2.0f});
    auto& sound = Add<PlaySoundOnDrop>();
    sound.audioName = "Clank";
    sound.noiseIntensity = Environment::Noise::NoiseIntensity::Medium;
    sound.audioProvider = &audio;
    sound.noiseManager = &noise;
    // Shares the audio fake with the drop sound, so the grab's stop call and the later play land
    // in one call list.
    Add<StopSoundsOfTransformOnGrab>().audioProvider = &audio;
    // Destruction waits for the end of the frame, so the sound and the noise of the same drop
    // still get the item's name and position.
    Add<DestroyOnDrop>();

    Grab();
    ASSERT_FALSE(audio.calls.empty());
    EXPECT_EQ(audio.calls.back().method, "StopAll3DSoundOfTransform");
    Drop();

    // Only the play shows up here, although the stop call from the grab is also among the recorded
    // calls.
    EXPECT_EQ(Testing::SoundLines(audio), Lines{"play Clank at Lure"});
    ASSERT_EQ(noise.noises.size(), 1u);
    EXPECT_EQ(noise.noises[0].intensity, Environment::Noise::NoiseIntensity::Medium);
    EXPECT_EQ(noise.noises[0].position, (Engine::Vector3{1.0f, 0.0f, 2.0f}));
    // A Ref turns false once its object is destroyed, so the check does not have to touch the
    // item. After the next frame the plain item reference must not be used.
    const Engine::Ref<Engine::SceneObject> ref(&item);
    Frames(1);
    EXPECT_FALSE(ref) << "destroyed at the end of the frame";
}

TEST_F(GrabDropReactionsTest, TheHeldItemMasksThePlayerAndShowsWhatItSeesThrough) {
    MaskedTarget target;
    Player::Testing::FakePlayer player;
    player.target = &target;
    Add<DoPlayerIsHidenFromEnemiesOnGrabDrop>().player = &player;
    Input::Testing::FakeGameInputControllerManager input;
    auto& view = Object("Vision").AddComponent<FakeVisionView>();
    view.lines = &lines;
    // The vision reaction is given no view directly; it gets one through the input manager, which
    // offers this one.
    input.views = {&view};
    auto& vision = Add<ShowThroughtImagePlayerVisionViewOnGrabDrop>();
    // A real sprite is needed, because a null one would log "vision shown empty" and fail the
    // final comparison.
    vision.imageToSeeThroughtSprite = std::make_shared<Engine::Sprite>();
    vision.gameInputControllerManager = &input;
    vision.ctProvider = &tokens;

    Grab();
    EXPECT_EQ(target.mask, 1);
    Drop();
    EXPECT_EQ(target.mask, 0);
    // The order matters: the view is shown by the grab and hidden by the drop, once each.
    EXPECT_EQ(lines, (Lines{"vision shown", "vision hidden"}));
}

TEST_F(GrabDropReactionsTest, AnimatorBoolsFollowGrabDropAndEnable) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    // The controller declares the three bools that the reactions below address by name.
    controller->parameters.push_back(BoolParameter("Open"));
    controller->parameters.push_back(BoolParameter("Lit"));
    controller->parameters.push_back(BoolParameter("Down"));
    auto& animator = Object("Box").AddComponent<Engine::Animator>();
    animator.runtimeAnimatorController = controller;
    // Dormant until everything is set, because onEnableData is applied during Awaken and needs the
    // animator and the parameter name by then.
    Engine::SceneObject& holder = world.CreateDormant("Holder", nullptr, scene);
    auto& grabDrop = holder.AddComponent<AnimatorParameterOnGrabDrop>();
    grabDrop.animator = &animator;
    grabDrop.onEnableData = {"Lit", true};
    grabDrop.onGrabData = {"Open", true};
    grabDrop.onDropData = {"Open", false};
    auto& onDrop = holder.AddComponent<AnimatorParameterOnDrop>();
    onDrop.animator = &animator;
    onDrop.parameterName = "Down";
    world.Awaken(holder);
    EXPECT_TRUE(animator.GetBool("Lit"));

    // These reactions sit on the holder and not on the item, so the Grab and Drop helpers would
    // not find them.
    grabDrop.DoOnGrab();
    EXPECT_TRUE(animator.GetBool("Open"));
    grabDrop.DoOnDrop();
    // Each drop reaction writes its own parameter: the first sets Open back to false, this one
    // turns Down on.
    onDrop.DoOnDrop();
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_TRUE(animator.GetBool("Down"));
}

TEST_F(GrabDropReactionsTest, AChildItemAchievesItsEventWhenGrabbedOnceOrAtOnceWhenMissing) {
    // Logs each achievement as it happens, which the flag alone could not show: it reads the same
    // after one or two.
    events.GetCheckableEvent("Taken")->OnAchieve().Add([this] { lines.push_back("Taken achieved"); });
    Engine::SceneObject& shelf = Object("Shelf");
    auto& key = Object("Key", &shelf).AddComponent<Testing::FakeGrabbableComponent>();
    auto& watcher = shelf.AddComponent<AchieveCheckableEventOnGrabChildGrabbable>();
    watcher.checkableEventsProvider = &events;
    watcher.eventToAchieve = "Taken";
    // The watcher was added to an active shelf before its fields were set. Switching the shelf off
    // and on enables it again with provider and event name in place.
    shelf.SetActive(false);
    shelf.SetActive(true);

    key.onGrab.Invoke();
    // A second grab of the same key must add no line.
    key.onGrab.Invoke();
    EXPECT_EQ(lines, Lines{"Taken achieved"}) << "once: it leaves the item after the first grab";

    lines.clear();
    // This shelf has no grabbable child, so waking it is enough to achieve the event and to switch
    // on the note.
    Engine::SceneObject& emptyShelf = world.CreateDormant("EmptyShelf", nullptr, scene);
    Engine::SceneObject& note = Object("Note");
    note.SetActive(false);
    auto& missing = emptyShelf.AddComponent<AchieveCheckableEventOnGrabChildGrabbable>();
    missing.checkableEventsProvider = &events;
    missing.eventToAchieve = "Taken";
    missing.activeOtherObjectIfNotObject = &note;
    world.Awaken(emptyShelf);
    // The event was achieved earlier in this test, yet the listener hears it again: a repeated
    // achievement is announced too.
    EXPECT_EQ(lines, Lines{"Taken achieved"});
    EXPECT_TRUE(note.activeSelf());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
