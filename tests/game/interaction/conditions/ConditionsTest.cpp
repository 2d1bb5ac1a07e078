/*
 * Checks what decides whether an interaction may happen and what the player sees or hears when it
 * is refused. Tests of a full refusal build a condition object with its effects while it is
 * switched off, put it in front of an Interactable made by Guarded, and let game time pass.
 * Interact asks the conditions in order and stops at the first unmet one, whose effects start
 * together. Other tests call a condition or an effect directly. Event state lives in the fixture's
 * CheckableEventsProvider, and the outcome is read from the fakes for messages, sound, noise,
 * player and hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/items/ItemSpawnRouteCondition.h"
#include "game/interaction/conditions/ConditionEffects.h"
#include "game/interaction/conditions/ConditionsToInteract.h"
#include "game/interaction/conditions/ItemConditionManager.h"
#include "game/interaction/conditions/SetNewConditionsToInteractable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/interaction/FakeOpenClose.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakeItemsGrabber.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/world/FakeNoiseManager.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::Interaction {
namespace {

using Environment::Noise::NoiseIntensity;

// Plays an enemy's follow behaviour and its killable side in one component, so a single object
// answers both questions the enemy condition asks. The tests steer it through following and alive;
// the Die and BackFromDead calls finish at once and change nothing.
class FakeChase final : public Engine::Component,
                        public IA::Enemy::Behaviour::IEnemyFollowPlayerBehaviour,
                        public IA::Enemy::IKillable {
public:
    bool following = false;
    bool alive = true;
    Engine::Event<>& OnSeePlayerReaction() override { return e_[0]; }
    Engine::Event<>& OnStartFollowingPlayer() override { return e_[1]; }
    Engine::Event<>& OnStopFollowingPlayer() override { return e_[2]; }
    bool FollowingPlayer() const override { return following; }
    bool IsAlive() const override { return alive; }
    void SetIsAlive(bool value) override { alive = value; }
    bool CanBeKilled() const override { return true; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return e_[3]; }
    Engine::Event<>& OnResurrect() override { return e_[4]; }
    void Init(Engine::CancellationToken) override {}
    Engine::Event<float>& OnBeTemporarilyKilled() override { return temporarilyKilled_; }
    Engine::Event<>& OnActiveRagdoll() override { return e_[5]; }
    Engine::Event<>& OnRestoreRagdoll() override { return e_[5]; }
    Engine::Task<> Die(bool, float) override { return Engine::CompletedTask(); }
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool) override { return Engine::CompletedTask(); }

private:
    // The getters above use the indices 0 to 5, so a further event needs a larger array.
    Engine::Event<> e_[6];
    Engine::Event<float> temporarilyKilled_;
};

class ConditionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    ConditionsTest() {
        auto& hud = Object("Hud").AddComponent<Views::Testing::FakeGameMessageView>();
        messages = &hud;
        canvas.views.push_back(&hud);
        // Wraps the key in angle brackets: "LOCKED" shows as "<LOCKED>", and a message that
        // bypassed localization would be recognised by its plain text.
        localization.translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
        player.itemsGrabber = &hand;
    }

    // An object that is switched on only once its components are set up, so their Awake sees them.
    Engine::SceneObject& Inactive(const char* name) {
        Engine::SceneObject& object = Object(name);
        object.SetActive(false);
        return object;
    }
    // Sets the fakes on whichever of these fields the component has. The check is made at compile
    // time, so one helper serves the different kinds. If a component's field is renamed, this
    // still compiles and leaves the field unset, which shows only once a test uses it. The
    // component is returned so that the call can be chained.
    template <class C>
    C& Inject(C& component) {
        if constexpr (requires { component.checkableEventsProvider; }) {
            component.checkableEventsProvider = &events;
        }
        if constexpr (requires { component.canvasRoot; }) {
            component.canvasRoot = &canvas;
        }
        if constexpr (requires { component.localizationService; }) {
            component.localizationService = &localization;
        }
        if constexpr (requires { component.audioProvider; }) {
            component.audioProvider = &audio;
        }
        if constexpr (requires { component.noiseManager; }) {
            component.noiseManager = &noise;
        }
        if constexpr (requires { component.timeAdapter; }) {
            component.timeAdapter = &time;
        }
        if constexpr (requires { component.player; }) {
            component.player = &player;
        }
        return component;
    }
    // A door-like interactable behind the given condition objects, with one noting reaction.
    Interactable& Guarded(std::vector<Engine::SceneObject*> conditions) {
        // Switched on last, so the condition list is filled before the Interactable wakes. The
        // list keeps the order given, which is the order the conditions are asked in.
        Engine::SceneObject& object = Inactive("Cupboard");
        auto& interactable = object.AddComponent<Interactable>();
        for (Engine::SceneObject* condition : conditions) {
            interactable.conditionsToInteractObjects.push_back(condition);
        }
        // Notes "open start" and "open end" in lines, so empty lines mean the interactable did not
        // react.
        Reaction(object, "open");
        object.SetActive(true);
        return interactable;
    }
    void Achieve(const std::string& name) { events.GetCheckableEvent(name)->Achieve(); }
    void Fail(const std::string& name) { events.GetCheckableEvent(name)->Fail(); }
    // Interacts and lets the given game time pass; the interaction's answer.
    bool InteractFor(Interactable& interactable, double seconds) {
        // Pass more time than the effects need. A task that is still running fails the test and
        // yields false, without its result being read.
        Engine::Task<bool> run = interactable.Interact({});
        Seconds(seconds);
        EXPECT_TRUE(run.IsCompleted());
        return run.IsCompleted() && run.Result();
    }

    CheckableEvents::CheckableEventsProvider events;
    Localization::Testing::FakeLocalizationService localization;
    Environment::Noise::Testing::FakeNoiseManager noise;
    Utils::Testing::FakeTimeAdapter time;
    Player::Testing::FakeItemsGrabber hand;
    Player::Testing::FakePlayer player;
    Views::Testing::FakeGameMessageView* messages = nullptr;
};

// One row of the latch table: the two flags, the answers expected before the event, after it is
// achieved and after it is failed again, and the running count of OnConditionMet raises at the
// same three moments.
struct LatchCase {
    const char* label;
    bool checkIfNotMet;
    bool meetOnce;
    std::vector<bool> metBeforeAchievedAfterAndAfterFail;
    std::vector<int> raisedAfterEach;
};

TEST_F(ConditionsTest, TheLatchInvertsAndFreezesTheAnswerAndRaisesOnEveryPassedTestUntilFrozen) {
    // The count follows the event test and not the answer. In the "inverted" row the first answer
    // is true with 0 raises, as the event does not stand yet; once it is achieved, the raise comes
    // together with the answer false. With meetOnce the passed test is kept, so after Fail "once"
    // still answers true and "once inverted" still answers false.
    const std::vector<LatchCase> cases = {
        {"plain", false, false, {false, true, false}, {0, 1, 1}},
        {"inverted", true, false, {true, false, true}, {0, 1, 1}},
        {"once", false, true, {false, true, true}, {0, 1, 1}},
        {"once inverted: refused for good", true, true, {true, false, false}, {0, 1, 1}},
    };
    for (const LatchCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row has its own event, because the provider keeps event state for the whole test.
        const std::string name = std::string("Event ") + c.label;
        auto& condition = Inject(Object("Condition").AddComponent<ConditionToInteract>());
        condition.mandatoryPreviousEventName = name;
        condition.checkIfNotMet = c.checkIfNotMet;
        condition.meetOnce = c.meetOnce;
        int raised = 0;
        condition.OnConditionMet().Add([&raised] { ++raised; });
        std::vector<bool> answers;
        std::vector<int> raisedAfter;
        answers.push_back(condition.IsMet());
        // Read after IsMet, so a raise made while answering is counted in the same step.
        raisedAfter.push_back(raised);
        Achieve(name);
        answers.push_back(condition.IsMet());
        raisedAfter.push_back(raised);
        Fail(name);
        answers.push_back(condition.IsMet());
        raisedAfter.push_back(raised);
        EXPECT_EQ(answers, c.metBeforeAchievedAfterAndAfterFail);
        EXPECT_EQ(raisedAfter, c.raisedAfterEach);
    }
}

TEST_F(ConditionsTest, EachTestOfTheKindsDecidesTheirAnswer) {
    auto& multiple = Inject(Object("All").AddComponent<ConditionToInteractMultiple>());
    EXPECT_TRUE(multiple.IsMet()) << "no events: met";
    // The second name is achieved first: one of two is not enough, and the order in which they are
    // achieved does not matter.
    multiple.mandatoryPreviousEventNames = {"First", "Second"};
    Achieve("Second");
    EXPECT_FALSE(multiple.IsMet());
    Achieve("First");
    EXPECT_TRUE(multiple.IsMet());

    auto& doorObject = Object("Door");
    auto& door = doorObject.AddComponent<Testing::FakeOpenClose>();
    auto& closed = Object("DoorClosed").AddComponent<ConditionToInteractDoorIsClosed>();
    // The condition is given the object and finds the door component on it. A fresh FakeOpenClose
    // counts as closed.
    closed.door = &doorObject;
    EXPECT_TRUE(closed.IsMet());
    door.open = true;
    EXPECT_FALSE(closed.IsMet());

    // A living chaser refuses; a dead one, a calm one, or a misconfigured enemy lets it happen.
    auto& enemyObject = Object("Guard");
    auto& enemy = Object("NotChased").AddComponent<ConditionToInteractEnemyIsNotFollowing>();
    // With no enemy set the condition is met and logs a message, so a setup mistake shows in the
    // log and not as a blocked interaction.
    EXPECT_TRUE(enemy.IsMet());
    EXPECT_TRUE(log.Contains("Enemy without following or killable in condition"));
    auto& chase = enemyObject.AddComponent<FakeChase>();
    enemy.enemy = &enemyObject;
    EXPECT_TRUE(enemy.IsMet());
    chase.following = true;
    EXPECT_FALSE(enemy.IsMet());
    chase.alive = false;
    EXPECT_TRUE(enemy.IsMet());
}

TEST_F(ConditionsTest, OnlyTheFirstUnmetConditionPlaysItsEffectsAllAtOnceAndTheRefusalEndsWithTheLongest) {
    Engine::SceneObject& locked = Inactive("Locked");
    auto& text = Inject(locked.AddComponent<ConditionToInteractTextEffect>());
    text.responseText = "LOCKED";
    Engine::SceneObject& panel = Object("Panel");
    auto& move = locked.AddComponent<ConditionToInteractMoveEffect>();
    move.objectToMoveTransform = &panel;
    move.finalPosition = {0.0f, 1.0f, 0.0f};
    // The longest of the three effects, against 0.5 seconds for the message, so it decides when
    // the refusal ends.
    move.animDuration = 2.0f;
    auto& sound = Inject(locked.AddComponent<ConditionToInteractSoundEffect>());
    sound.audioName = "Rattle";
    sound.noiseIntensity = NoiseIntensity::Weak;
    auto& condition = Inject(locked.AddComponent<ConditionToInteract>());
    condition.mandatoryPreviousEventName = "KeyInHand";
    locked.SetActive(true);
    // Unmet as well, and it counts how often it is asked, so asking on past the first refusal
    // would show.
    auto& second = Condition("second", false);
    Interactable& cupboard = Guarded({&locked, &second.gameObject()});
    messages->showSeconds = 0.5;

    Engine::Task<bool> refused = cupboard.Interact({});
    // The sound component sits after the text and the move. If effects ran one after another, it
    // would stay silent until 0.5 + 2 = 2.5 seconds; hearing it by 0.2 shows that they start
    // together.
    Seconds(0.2);
    EXPECT_EQ(messages->messages, (Testing::Lines{"<LOCKED>"}));
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Rattle"}));
    ASSERT_EQ(noise.noises.size(), 1u);
    EXPECT_EQ(noise.noises[0].intensity, NoiseIntensity::Weak);
    // Now at 1.4 seconds the message is over but the move is not. The next 0.8 seconds reach 2.2,
    // past the end of the move.
    Seconds(1.2);
    EXPECT_FALSE(refused.IsCompleted()) << "the two-second move is still running";
    Seconds(0.8);
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result());
    EXPECT_NEAR(panel.transform().localPosition().y, 1.0f, 1e-4f);
    EXPECT_EQ(second.asked, 0) << "later conditions are not asked";
    EXPECT_TRUE(lines.empty()) << "no reaction ran";

    Achieve("KeyInHand");
    // The first condition no longer stops the asking, so the second has to be met too.
    second.met = true;
    EXPECT_TRUE(InteractFor(cupboard, 0.1));
    EXPECT_EQ(lines, (Testing::Lines{"open start", "open end"}));
    // Still the one message from the refusal, as a condition that is met plays no effects.
    EXPECT_EQ(messages->messages.size(), 1u);
}

TEST_F(ConditionsTest, TextEffectsShowTheirMessageOnceWhenAskedAndPickTheFirstMatchingEntry) {
    Engine::SceneObject& locked = Inactive("Locked");
    auto& once = Inject(locked.AddComponent<ConditionToInteractTextEffect>());
    once.responseText = "FIRST_TIME";
    once.doOnce = true;
    auto& byEvents = Inject(locked.AddComponent<ConditionToInteractByCheckableEventTextEffect>());
    // Entries are tried from the top, and the first whose events are all achieved wins. With
    // nothing achieved only the empty list matches, giving ANYTHING. After SawClue the first entry
    // still lacks HasTorch, so CLUE wins; with both events it is CLUE_AND_TORCH. An empty list
    // always matches and would hide entries placed below it.
    byEvents.conditionsToText = {
        {{"SawClue", "HasTorch"}, "CLUE_AND_TORCH"}, {{"SawClue"}, "CLUE"}, {{}, "ANYTHING"}};
    auto& sound = Inject(locked.AddComponent<ConditionToInteractSoundEffect>());
    sound.audioName = "Rattle";
    // The event "Never" is not achieved in this test, so each attempt is refused and gives the
    // effects another turn.
    Inject(locked.AddComponent<ConditionToInteract>()).mandatoryPreviousEventName = "Never";
    locked.SetActive(true);
    Interactable& cupboard = Guarded({&locked});

    EXPECT_FALSE(InteractFor(cupboard, 0.1));
    Achieve("SawClue");
    EXPECT_FALSE(InteractFor(cupboard, 0.1));
    Achieve("HasTorch");
    EXPECT_FALSE(InteractFor(cupboard, 0.1));
    // Four messages from three refusals: doOnce lets FIRST_TIME through on the first only, while
    // the other text component adds one each time.
    EXPECT_EQ(messages->messages,
              (Testing::Lines{"<FIRST_TIME>", "<ANYTHING>", "<CLUE>", "<CLUE_AND_TORCH>"}));
    EXPECT_EQ(audio.Played().size(), 3u) << "the other effects play on every refusal";
    for (const Engine::Color& color : messages->colors) {
        EXPECT_EQ(color, (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f})) << "the view's own colour";
    }

    // With no matching entry nothing shows, and doOnce is spent anyway.
    auto& spent = Inject(Object("Spent").AddComponent<ConditionToInteractByCheckableEventTextEffect>());
    spent.conditionsToText = {{{"Later"}, "LATER"}};
    spent.doOnce = true;
    // "Later" is achieved only after this call, so the second call would find a match. The message
    // count still stays at the four from above.
    Engine::Task<> first = spent.ShowConditionFeedback({});
    Achieve("Later");
    Engine::Task<> second = spent.ShowConditionFeedback({});
    EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(messages->messages.size(), 4u);

    // Without a message view the text feedback ends at once.
    canvas.views.clear();
    EXPECT_TRUE(Inject(Object("Quiet").AddComponent<ConditionToInteractTextEffect>())
                    .ShowConditionFeedback({})
                    .IsCompleted());
}

// The facade's live key, for the item text feedback.
class KeyFacade final : public Scene::Spawn::IItemsFacade {
public:
    Engine::SceneObject* key = nullptr;
    void OnStartGame() override {}
    Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    // Answers only to "Key" and ignores both flags; another name gives null.
    Engine::SceneObject* GetGameplayItem(const std::string& itemName, bool, bool) override {
        return itemName == "Key" ? key : nullptr;
    }
};

TEST_F(ConditionsTest, TheItemTextFeedbackTellsEmptyHandsFromTheWrongItem) {
    KeyFacade facade;
    facade.key = &Object("Key");
    auto keyAsset = std::make_shared<Scriptables::Items::ItemDataAsset>();
    // The name links the asset to the live object, since the facade hands out its key only for
    // "Key".
    keyAsset->itemName = "Key";
    auto& feedback = Inject(Object("NeedsKey").AddComponent<ItemConditionToInteractTextFeedback>());
    feedback.itemsFacade = &facade;
    feedback.conditionItem = keyAsset;
    feedback.responseTextWithoutItem = "NEED_KEY";
    feedback.responseTextWithWrongItem = "WRONG_ITEM";
    Testing::FakeGrabbable hammer;
    hammer.itemTransform = &Object("Hammer").transform();
    Testing::FakeGrabbable key;
    key.itemTransform = &facade.key->transform();

    // Empty hands give the text for no item, the hammer the text for a wrong one. Holding the very
    // key the facade returns is not a wrong item, so that row falls back to the first text.
    const std::vector<std::pair<Testing::FakeGrabbable*, std::string>> cases = {
        {nullptr, "<NEED_KEY>"}, {&hammer, "<WRONG_ITEM>"}, {&key, "<NEED_KEY>"}};
    for (const auto& [held, shown] : cases) {
        hand.currentItem = held;
        // Cleared for each row, so the comparison sees just that row's message.
        messages->messages.clear();
        EXPECT_TRUE(feedback.ShowConditionFeedback({}).IsCompleted());
        EXPECT_EQ(messages->messages, (Testing::Lines{shown}));
    }
}

TEST_F(ConditionsTest, TheInteractionFeedbackUsesAnotherInteractableInsteadOfItsEffects) {
    Engine::SceneObject& alarmObject = Object("Alarm");
    auto& alarm = alarmObject.AddComponent<Interactable>();
    Reaction(alarmObject, "alarm");
    Engine::SceneObject& locked = Inactive("Locked");
    // Sits on the condition's own object, where an ordinary refusal would play it.
    Inject(locked.AddComponent<ConditionToInteractSoundEffect>()).audioName = "Rattle";
    auto& condition = Inject(locked.AddComponent<ConditionToInteractInteractionFeedback>());
    condition.mandatoryPreviousEventName = "Never";
    // The refusal runs this interactable, so its "alarm" lines appear while the cupboard's "open"
    // lines do not.
    condition.interactable = &alarm;
    locked.SetActive(true);
    Interactable& cupboard = Guarded({&locked});

    EXPECT_FALSE(InteractFor(cupboard, 0.1));
    EXPECT_EQ(lines, (Testing::Lines{"alarm start", "alarm end"}));
    EXPECT_TRUE(audio.Played().empty()) << "its object's effects are not played";
}

struct EffectCase {
    const char* label;
    std::function<void(ConditionsTest&, Engine::SceneObject&)> setUp;
    std::function<void(ConditionsTest&)> check;
};

TEST_F(ConditionsTest, EachSmallEffectDoesItsOneThing) {
    Engine::SceneObject& lamp = Object("Lamp");
    // The targets start in the opposite state to what the effects bring about: the lamp is off,
    // the other interactable disabled, the "Alarm" event achieved. Otherwise an effect that did
    // nothing would pass.
    lamp.SetActive(false);
    Engine::SceneObject& otherObject = Object("Other");
    auto& other = otherObject.AddComponent<Interactable>();
    other.enabledItem = false;
    Engine::SceneObject& speaker = Object("Speaker");
    speaker.transform().SetPosition({4.0f, 0.0f, 0.0f});
    Engine::SceneObject& effectObject = Object("Effect");
    // The effect at x = 1 and the speaker at x = 4 are kept apart so that the place of the noise
    // can be told from the place of the sound.
    effectObject.transform().SetPosition({1.0f, 0.0f, 0.0f});
    Achieve("Alarm");

    auto& achieve = Inject(effectObject.AddComponent<ConditionToInteractAchieveEventEffect>());
    achieve.achieveEventName = "Tried";
    auto& fail = Inject(effectObject.AddComponent<ConditionToInteractFailEventEffect>());
    fail.failEventName = "Alarm";
    effectObject.AddComponent<ConditionToInteractActiveObjectEffect>().objectToActive = &lamp;
    effectObject.AddComponent<ConditionToInteractEnableInteractableEffect>().interactable = &other;
    Inject(effectObject.AddComponent<ConditionToInteractDieEffect>());
    auto& custom = Inject(effectObject.AddComponent<ConditionToInteractSoundEffectAtCustomTransform>());
    custom.audioName = "Buzz";
    custom.customTransform = &speaker;
    custom.noiseIntensity = NoiseIntensity::Strong;
    // The effects are gathered through their shared interface, and each must complete at once, as
    // no game time passes here.
    for (IConditionToInteractEffect* effect : effectObject.GetComponents<IConditionToInteractEffect>()) {
        EXPECT_TRUE(effect->ShowConditionFeedback({}).IsCompleted());
    }

    EXPECT_TRUE(events.GetCheckableEvent("Tried")->Achieved());
    EXPECT_FALSE(events.GetCheckableEvent("Alarm")->Achieved());
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_TRUE(other.Enabled());
    EXPECT_EQ(player.Count("ForceDeath"), 1);
    EXPECT_EQ(Testing::SoundLines(audio), (Testing::Lines{"play Buzz at Speaker"}));
    ASSERT_EQ(noise.noises.size(), 1u);
    EXPECT_EQ(noise.noises[0].position, (Engine::Vector3{1.0f, 0.0f, 0.0f})) << "noise at its own place";

    player.alive = false;
    // Forget drops the task, since only the player's call count is checked.
    Inject(Object("Dead").AddComponent<ConditionToInteractDieEffect>()).ShowConditionFeedback({}).Forget();
    EXPECT_EQ(player.Count("ForceDeath"), 1) << "a dead player is not killed again";
}

TEST_F(ConditionsTest, TheLightFlashesForTwoHundredMillisecondsAndTheShakeReturnsHome) {
    auto light = std::make_shared<Engine::Material>();
    light->name = "Light";
    auto normal = std::make_shared<Engine::Material>();
    normal->name = "Normal";
    Engine::SceneObject& bulb = Object("Bulb");
    auto& renderer = bulb.AddComponent<Engine::MeshRenderer>();
    renderer.sharedMaterials = {normal};
    auto& flash = Inject(Object("Flash").AddComponent<ConditionToInteractLightEffect>());
    flash.lightObject = &renderer;
    flash.lightMaterial = light;
    flash.normalMaterial = normal;
    Engine::SceneObject& box = Object("Box");
    box.transform().SetPosition({0.0f, 2.0f, 0.0f});
    auto& shake = Object("Shake").AddComponent<ConditionToInteractShakeEffect>();
    shake.transformToShake = &box;
    // There is strength on y only, so x has to hold still while y may stray at most 0.3 from its
    // start at 2, between 1.7 and 2.3. The checks leave the exact height within that range open.
    shake.shakeStrengh = {0.0f, 0.3f, 0.0f};

    Engine::Task<> flashing = flash.ShowConditionFeedback({});
    Engine::Task<> shaking = shake.ShowConditionFeedback({});
    Frames(1);
    // The shared pointers are compared by address, so this asks for the very same material and not
    // one that merely looks alike.
    EXPECT_EQ(renderer.sharedMaterials.front(), light);
    EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-5f) << "an axis without strength stays";
    EXPECT_LE(std::abs(box.transform().position().y - 2.0f), 0.3f + 1e-5f);
    // Three frames in, the flash has put the normal material back and ended, while the shake,
    // started in the same frame, goes on.
    Frames(2);
    EXPECT_TRUE(flashing.IsCompleted());
    EXPECT_EQ(renderer.sharedMaterials.front(), normal);
    EXPECT_FALSE(shaking.IsCompleted());
    // Six frames in, the shake is over and must have restored the starting height, not stopped at
    // its last offset.
    Frames(3);
    EXPECT_TRUE(shaking.IsCompleted());
    EXPECT_NEAR(box.transform().position().y, 2.0f, 1e-5f);
}

TEST_F(ConditionsTest, NewConditionsReplaceTheOldOnesAndTheRouteServiceReachesTheSpawnConditions) {
    auto& old = Condition("old", false);
    Interactable& cupboard = Guarded({&old.gameObject()});
    auto& fresh = Condition("fresh", true);
    // Carries no condition component. The swap must pass over it without leaving an empty entry in
    // the list.
    Engine::SceneObject& bare = Object("NoCondition");
    auto& swap = Object("Swap").AddComponent<SetNewConditionsToInteractable>();
    swap.interactable = &cupboard;
    swap.newConditions = {&bare, &fresh.gameObject()};
    swap.SetNewConditions();
    // The list is replaced, not extended. The old condition is unmet, so the interaction below
    // could not succeed if it were still there.
    EXPECT_EQ(cupboard.ConditionsToInteract(), (std::vector<IConditionToInteract*>{&fresh}));
    EXPECT_TRUE(InteractFor(cupboard, 0.1));
    EXPECT_EQ(old.asked, 0);

    // Only the address of this object matters to the test; its methods return neutral values to
    // satisfy the interface.
    struct Routes final : IRouteManager {
        int CurrentRoute() const override { return 0; }
        void CurrentRoute(int) override {}
        void SetMaxDifficultyAchieved(int, int) override {}
        void SetMaxDifficultyAchieved(const Vorn::Game::Configuration::IRouteConfiguration&, int) override {}
        int GetMaxDifficulty(int) const override { return 0; }
        int GetMaxDifficulty(const Vorn::Game::Configuration::IRouteConfiguration&) const override {
            return 0;
        }
        std::string GetMedalName(int) const override { return {}; }
        std::string GetMedalName(const Vorn::Game::Configuration::IRouteConfiguration&) const override {
            return {};
        }
        bool IsThisCurrentRoute(const Vorn::Game::Configuration::IRouteConfiguration&) const override {
            return false;
        }
        const Vorn::Game::Configuration::RouteConfiguration* GetCurrentRouteSC() const override {
            return nullptr;
        }
    } routes;
    auto condition = std::make_shared<Vorn::Game::Items::Spawn::ItemSpawnRouteCondition>();
    Engine::SceneObject& managerObject = Inactive("Items");
    auto& manager = managerObject.AddComponent<ItemConditionManager>();
    manager.routeManager = &routes;
    // The null entry has to be skipped when the service is handed on. Both fields are set before
    // the object is switched on, because that is when the manager passes the route service to its
    // conditions.
    manager.itemSpawnConditions = {condition, nullptr};
    managerObject.SetActive(true);
    EXPECT_EQ(condition->RouteManager(), &routes);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
