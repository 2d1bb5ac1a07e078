/*
 * Feeds volumes a fixed set of colliders and checks which of them each volume reacts to and what
 * it then does: achieve or fail events, free or push the player, switch objects, snap items, show
 * text or throw things. The fixture builds the colliders once and files them under labels; Volume
 * creates the reaction, and Enter and Exit call its handlers directly without a physics step.
 * Results show up in the shared lines, in counters of small fakes or in the state of the objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/input/interface/IGameInputSkipEventView.h"
#include "game/interaction/interface/ISetNewConditionsToInteractable.h"
#include "game/player/interface/IExternalMovesReceiver.h"
#include "game/world/triggers/CheckableTriggerReactions.h"
#include "game/world/triggers/TriggerReactions.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::FakeEnemy;
using Testing::FakeInteractable;
using Testing::FakePlayerComponent;
using Testing::FakeTransporter;
using Testing::Lines;

// Counts its calls, so a test can tell one change of conditions from a repeated one.
class ConditionsSetter final : public Engine::Component, public Interaction::ISetNewConditionsToInteractable {
public:
    int calls = 0;
    void SetNewConditions() override { ++calls; }
};

// Keeps the direction of every push and finishes without waiting; the other arguments are ignored.
class PushReceiver final : public Engine::Component, public Player::IExternalMovesReceiver {
public:
    std::vector<Engine::Vector3> directions;
    Engine::Task<> ApplyMoveByDirection(float, float, Engine::Vector3 direction,
                                        Engine::AnimationCurve) override {
        directions.push_back(direction);
        co_return;
    }
};

// Counts forced skips; its event exists to satisfy the interface and is not raised by Skip.
class SkipView final : public Views::View, public Views::Input::IGameInputSkipEventView {
public:
    int skips = 0;
    Engine::Event<>& OnSkip() override { return onSkip_; }
    void Skip() override { ++skips; }

private:
    Engine::Event<> onSkip_;
};

// Records which of its showing forms was asked.
class MessageLine final : public Views::View, public Views::IGameMessageView {
public:
    // Each entry starts with a word for the overload that was called, so a test checks the chosen
    // form and the text in one comparison.
    Lines shown;
    void SetMessage(const std::string&) override {}
    Engine::Event<>& OnShowMessage() override { return onShow_; }
    Engine::Task<> ShowMessage(const std::string& m, float, int, Engine::CancellationToken,
                               Engine::Color) override {
        shown.push_back("sized " + m);
        co_return;
    }
    Engine::Task<> ShowMessage(const std::string& m, float, Engine::CancellationToken,
                               Engine::Color) override {
        shown.push_back("timed " + m);
        co_return;
    }
    Engine::Task<> ShowMessage(const std::string& m, Engine::CancellationToken,
                               Engine::Color color) override {
        // A colour of four zeros counts as "none given" and is noted as "default"; another colour
        // gives "coloured".
        shown.push_back(color == Engine::Color{0, 0, 0, 0} ? "default " + m : "coloured " + m);
        co_return;
    }

private:
    Engine::Event<> onShow_;
};

// Every kind of body that can touch a volume, by name.
class TriggerReactionsTest : public Testing::WorldFixture {
protected:
    // The bodies differ by one trait at a time: controller, tag, AI, name or carried player. That
    // way a volume that tests the wrong trait matches the wrong labels. The order of the Add calls
    // is also the order of the expected lists.
    TriggerReactionsTest() {
        Engine::SceneObject& playerObject = Object("Player");
        playerObject.tag = "Player";
        player = &playerObject.AddComponent<FakePlayerComponent>();
        controller = &playerObject.AddComponent<Engine::CharacterController>();
        Add("body", *controller);
        // A child of the player without a controller, and the tag is set on the parent, not on the
        // hand itself. It stands for touches that must not count as the player.
        Add("hand", Object("Hand", &playerObject).AddComponent<Engine::BoxCollider>());
        Engine::SceneObject& stray = Object("Stray");
        // Has the player's tag but no player component or controller, which separates volumes that
        // test the tag from those that look for the player.
        stray.tag = "Player";
        Add("tagged crate", stray.AddComponent<Engine::BoxCollider>());
        Engine::SceneObject& guard = Object("Guard");
        guard.AddComponent<FakeEnemy>();
        Add("enemy", guard.AddComponent<Engine::BoxCollider>());
        cup = &Object("Cup");
        Add("cup", cup->AddComponent<Engine::BoxCollider>());
        // A second object with the name "Cup", to show whether a match goes by name or by
        // identity.
        Add("cup copy", Object("Cup").AddComponent<Engine::BoxCollider>());
        Engine::SceneObject& cart = Object("Cart");
        cart.AddComponent<FakeTransporter>().carrying = true;
        cart.GetComponent<FakeTransporter>()->lines = &lines;
        Add("cart carrying", cart.AddComponent<Engine::BoxCollider>());
        Engine::SceneObject& emptyCart = Object("EmptyCart");
        emptyCart.AddComponent<FakeTransporter>().lines = &lines;
        Add("empty cart", emptyCart.AddComponent<Engine::BoxCollider>());
    }

    // Creates a live object with the reaction on it; the remaining fields are filled by the test
    // afterwards, before the first contact.
    template <class T>
    T& Volume(const char* name) {
        T& reaction = Object(name).AddComponent<T>();
        // Only reactions derived from CheckableTrigger get the event provider here. The
        // compile-time test lets types without that field use the same helper.
        if constexpr (std::is_base_of_v<CheckableTrigger, T>) {
            reaction.checkableEventsProvider = &events;
        }
        return reaction;
    }
    // Finds a collider by its label. An unknown label throws, so a misspelt name fails the test
    // instead of quietly touching nothing.
    Engine::Collider& Body(const std::string& name) const {
        for (const auto& [label, body] : bodies) {
            if (label == name) {
                return *body;
            }
        }
        throw std::invalid_argument(name);
    }
    void Enter(Engine::Component& volume, const std::string& name) { volume.OnTriggerEnter(Body(name)); }
    void Exit(Engine::Component& volume, const std::string& name) { volume.OnTriggerExit(Body(name)); }

    std::vector<std::pair<std::string, Engine::Collider*>> bodies;
    FakePlayerComponent* player = nullptr;
    Engine::CharacterController* controller = nullptr;
    Engine::SceneObject* cup = nullptr;

private:
    void Add(const char* label, Engine::Collider& body) { bodies.emplace_back(label, &body); }
};

// Each volume meets every body in turn, and the labels that achieved the event are compared with
// the expected partners.
TEST_F(TriggerReactionsTest, EachMemberKnowsItsPartnerByWhatItCarries) {
    struct Case {
        const char* label;
        std::function<Engine::Component&()> make;  // a volume that achieves "Touched" at every match
        // Must follow the order in which the fixture added the bodies, since matches are collected
        // in that order.
        Lines partners;
    };
    const Case cases[] = {
        {"player: a body with a controller under the player",
         [&]() -> Engine::Component& {
             auto& v = Volume<AchieveCheckableEventOnPlayerTriggerEnter>("V");
             v.eventToAchieveOnCheatName = "Touched";
             // Once-only is turned off here and in the enemy and tag cases so that a later match
             // is not hidden by an earlier one. The tag case needs this: "body" comes first and
             // "tagged crate" must still show.
             v.achieveEventJustOnce = false;
             return v;
         },
         {"body"}},
        {"enemy: whatever carries the AI",
         [&]() -> Engine::Component& {
             auto& v = Volume<AchieveCheckableEventOnEnemyTriggerEnter>("V");
             v.eventToAchieveName = "Touched";
             v.achieveOnce = false;
             return v;
         },
         {"enemy"}},
        {"tag: the tag alone",
         [&]() -> Engine::Component& {
             auto& v = Volume<AchieveCheckableEventOnTagTriggerEnter>("V");
             v.eventToAchieveName = "Touched";
             v.tagToCheck = "Player";
             v.achieveOnce = false;
             return v;
         },
         {"body", "tagged crate"}},
        {"grabbable: every object of the item's name",
         [&]() -> Engine::Component& {
             auto& v = Volume<AchieveCheckableEventOnGrabbableTriggerEnter>("V");
             v.checkableEventName = "Touched";
             v.grabbable = cup;
             return v;
         },
         {"cup", "cup copy"}},
        {"transport: only while it carries the player",
         [&]() -> Engine::Component& {
             auto& v = Volume<AchieveCheckableEventOnTransportTriggerEnter>("V");
             v.eventToAchieve = "Touched";
             // Lifts the demand for an earlier event, so that the carried player is the one thing
             // that decides.
             v.previousCondition = false;
             return v;
         },
         {"cart carrying"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::Component& volume = c.make();
        Lines matched;
        auto touched = events.GetCheckableEvent("Touched");
        // The handler lives for one contact and notes that body's label. Left in place, it would
        // fire again at the next match: after "body", the contact of "tagged crate" would note
        // "body" a second time.
        for (const auto& [name, body] : bodies) {
            const Engine::EventHandle handle =
                touched->OnAchieve().Add([&, name = name] { matched.push_back(name); });
            volume.OnTriggerEnter(*body);
            touched->OnAchieve().Remove(handle);
        }
        EXPECT_EQ(matched, c.partners);
    }
}

// The once-only rule looks at the event, not at the volume: after Door achieves "Seen", Hall stays
// silent as well. Failing the event opens the way for either of them again, and the hand's exit
// does nothing, which gives five lines in all.
TEST_F(TriggerReactionsTest, AOnceOnlyVolumeAchievesAgainOnlyAfterTheEventWasFailed) {
    Watch("Seen");
    auto& enter = Volume<AchieveCheckableEventOnPlayerTriggerEnter>("Door");
    enter.eventToAchieveOnCheatName = "Seen";
    auto& leave = Volume<AchieveCheckableEventOnPlayerTriggerExit>("Hall");
    leave.eventToAchieveOnCheatName = "Seen";
    Enter(enter, "body");
    Enter(enter, "body");
    Exit(leave, "body");
    Fail("Seen");
    Enter(enter, "body");
    Fail("Seen");
    Exit(leave, "hand");
    Exit(leave, "body");
    EXPECT_EQ(lines,
              (Lines{"Seen achieved", "Seen failed", "Seen achieved", "Seen failed", "Seen achieved"}));
}

TEST_F(TriggerReactionsTest, FailingVolumesAndTheListOfEvents) {
    for (const char* name : {"A", "B", "C", "Gone", "Held"}) {
        Watch(name);
    }
    // B is already achieved when the player enters, so the list achieves A and C and passes over
    // B. Clearing the lines drops B's own entry.
    Achieve("B");
    lines.clear();
    auto& list = Volume<AchieveCheckableEventsOnPlayerTriggerEnter>("Room");
    list.eventsToAchieveNames = {"A", "B", "C"};
    Enter(list, "hand");
    Enter(list, "body");
    auto& guardFails = Volume<FailCheckableEventOnEnemyTriggerEnter>("Post");
    guardFails.eventToFailName = "Gone";
    // This volume fails an event only if it was achieved before, in contrast to the tag volume
    // below.
    Enter(guardFails, "enemy");  // not achieved: nothing
    auto& tagFails = Volume<FailCheckableEventOnTagTriggerExit>("Exit");
    tagFails.eventToAchieveName = "Held";
    tagFails.tagToCheck = "Player";
    Exit(tagFails, "tagged crate");  // fails whatever its state
    auto& shelf = Volume<AchieveCheckableEventOnGrabbableTriggerEnter>("Shelf");
    shelf.grabbable = cup;
    shelf.checkableEventName = "A";
    // The shelf achieves its event on entry and fails it on exit. A was achieved by the list
    // above, and the copy matches by name, so A fails.
    Exit(shelf, "cup copy");
    EXPECT_EQ(lines, (Lines{"A achieved", "C achieved", "Held failed", "A failed"}));
}

// With the earlier event demanded by default, the first arrival has no effect. Once "Departed" is
// achieved every arrival counts, so two entries give two lines.
TEST_F(TriggerReactionsTest, ATransportAchievesOnlyAfterItsPreviousEvent) {
    Watch("Arrived");
    auto& stop = Volume<AchieveCheckableEventOnTransportTriggerEnter>("Stop");
    stop.eventToAchieve = "Arrived";
    stop.previousEvent = "Departed";
    Enter(stop, "cart carrying");
    EXPECT_TRUE(lines.empty());
    Achieve("Departed");
    Enter(stop, "cart carrying");
    Enter(stop, "cart carrying");
    EXPECT_EQ(lines, (Lines{"Arrived achieved", "Arrived achieved"}));
}

TEST_F(TriggerReactionsTest, TransportsAreFreedAndTheSkipIsForced) {
    Engine::SceneObject& platform = Object("Platform");
    auto& free = Volume<FreePlayerFromTransportOnTriggerEnter>("End");
    free.transformWhereLeavePlayer = &platform;
    // The freeing volume takes a transport even if it carries nobody, and the player's own body
    // causes no second line.
    Enter(free, "empty cart");
    Enter(free, "body");
    Input::Testing::FakeGameInputControllerManager input;
    auto& skip = Object("SkipButton").AddComponent<SkipView>();
    // The null entry comes first, so the volume has to pass over it to reach the skip view.
    input.views = {nullptr, &skip};
    auto& forced = Volume<ForceSkipViewOnTransportTriggerEnter>("Skip");
    forced.gameInputControllerManager = &input;
    // Unlike the freeing volume, this one needs a carried player: the empty cart skips nothing,
    // and the full one skips once.
    Enter(forced, "empty cart");
    Enter(forced, "cart carrying");
    EXPECT_EQ(lines, (Lines{"free at Platform"}));
    EXPECT_EQ(skip.skips, 1);
}

// Walks three kinds of volume through contacts that must act and contacts that must not, keeping
// the state from one step to the next.
TEST_F(TriggerReactionsTest, ThePlayerSwitchesObjectsInteractablesAndConditions) {
    Engine::SceneObject& lamp = Object("Lamp");
    lamp.SetActive(false);
    auto& toggle = Volume<ActiveObjectOnPlayerTriggerEnter>("Toggle");
    toggle.objectToActive = &lamp;
    Enter(toggle, "body");
    Enter(toggle, "body");
    EXPECT_TRUE(lamp.activeSelf()) << "without unactiveIfActive it stays on";
    // With the flag set, the same contact turns an active lamp off. The hand's entry after it must
    // not turn the lamp on again.
    toggle.unactiveIfActive = true;
    Enter(toggle, "body");
    EXPECT_FALSE(lamp.activeSelf());
    Enter(toggle, "hand");
    EXPECT_FALSE(lamp.activeSelf());

    Engine::SceneObject& locker = Object("Locker");
    auto& interactable = locker.AddComponent<FakeInteractable>();
    interactable.enabled = false;
    auto& setter = locker.AddComponent<ConditionsSetter>();
    auto& enable = Volume<EnableInteractableOnPlayerTriggerEnter>("Enable");
    // The field names the object, and the volume finds the interactable on it; the conditions
    // setter below is reached through the same locker.
    enable.interactable = &locker;
    Enter(enable, "enemy");
    EXPECT_FALSE(interactable.enabled);
    Enter(enable, "body");
    EXPECT_TRUE(interactable.enabled);
    auto& change = Volume<ChangeInteractableConditionsOnPlayerTriggerEnter>("Change");
    change.interactable = &locker;
    Enter(change, "body");
    EXPECT_EQ(setter.calls, 0) << "without meetOnce nothing happens";
    // The same volume goes on with the flag now set: its first entry changes the conditions and
    // its second does not, so the count stops at 1.
    change.meetOnce = true;
    Enter(change, "body");
    Enter(change, "body");
    EXPECT_EQ(setter.calls, 1);
}

TEST_F(TriggerReactionsTest, AGrabbableIsSnappedToItsPlace) {
    auto& item = cup->AddComponent<Interaction::Testing::FakeGrabbableComponent>();
    Engine::SceneObject& carried = Object("CupModel");
    // What gets moved is the item's own transform, here a separate object and not the cup that
    // carries the component.
    item.itemTransform = &carried.transform();
    Engine::SceneObject& slot = Object("Slot");
    slot.transform().SetPositionAndRotation({1, 2, 3}, Engine::Math::Euler({0, 90, 0}));
    auto& snap = Volume<MoveGrabbableToPositionOnGrabbableTriggerEnter>("Tray");
    snap.grabbable = cup;
    snap.transformWhereMove = &slot;
    Enter(snap, "hand");
    EXPECT_TRUE(Engine::Math::Approximately(carried.transform().position(), {0, 0, 0}));
    // The copy sets off the move because its name matches, yet it is the model of the configured
    // cup that lands in the slot, with the slot's rotation as well as its position.
    Enter(snap, "cup copy");
    EXPECT_TRUE(Engine::Math::Approximately(carried.transform().position(), {1, 2, 3}));
    EXPECT_NEAR(carried.transform().eulerAngles().y, 90.0f, 1e-3f);
}

// The push follows the velocity of the player's controller, whichever tagged body touched the
// volume.
TEST_F(TriggerReactionsTest, ThePlayerIsPushedBackAlongItsWalk) {
    Player::Testing::FakePlayerMovement movement;
    movement.controller = controller;
    player->playerMovement = &movement;
    auto& receiver = controller->gameObject().AddComponent<PushReceiver>();
    auto& push = Volume<MovePlayerOnTriggerEnter>("Step");
    push.player = player;
    Frames(1);
    // With no velocity the direction is a plain zero; normalising a zero vector would give values
    // that are not numbers. The push still reaches the receiver and is counted below.
    Enter(push, "body");  // standing still: no direction at all
    // Gives the controller a velocity along x and z. Normalised, {0.1, 0, 0.2} is about {0.45, 0,
    // 0.89}.
    controller->Move({0.1f, 0.0f, 0.2f});
    Enter(push, "tagged crate");  // the tag is the test; the player's own controller gives the way
    Enter(push, "hand");
    // Two pushes, from the body and the tagged crate; the hand has no tag. The test stops here on
    // another count, because the lines below index both entries.
    ASSERT_EQ(receiver.directions.size(), 2u);
    EXPECT_EQ(receiver.directions[0], Engine::Vector3(0.0f));
    EXPECT_LT(glm::length(receiver.directions[1] - Engine::Vector3(glm::normalize(controller->velocity()))),
              1e-4f);
}

TEST_F(TriggerReactionsTest, ATextIsShownOnTheMessageLineWithItsDefaults) {
    Localization::Testing::FakeLocalizationService localization;
    localization.table = {{"msg_hall", "The hall"}};
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Testing::FakeCanvasRoot canvas;
    auto& line = Object("Line").AddComponent<MessageLine>();
    auto& text = Volume<ShowTextOnTriggerEnter>("Sign");
    text.tagToDetect = "Player";
    text.messageText = "msg_hall";
    text.localizationService = &localization;
    text.ctProvider = &tokens;
    text.canvasRoot = &canvas;
    // The sign must cope with a canvas that has no message view, and it must not save the text for
    // later: the final list holds one entry, from the last contact.
    Enter(text, "body");  // no message view yet: nothing
    canvas.views = {&line};
    Enter(text, "enemy");
    Enter(text, "body");
    // The key "msg_hall" arrives translated, through the overload without size or duration and
    // with a colour of four zeros.
    EXPECT_EQ(line.shown, (Lines{"default The hall"}));
}

TEST_F(TriggerReactionsTest, ThrownObjectsFallFreePushedAndTumbling) {
    // A fixed seed makes the random tumbling the same in every run.
    Engine::Random::InitState(3);
    Engine::SceneObject& vase = Object("Vase");
    auto& body = vase.AddComponent<Engine::Rigidbody>();
    body.isKinematic = true;
    auto& thrower = Volume<ThrowObjectsOnTriggerEnter>("Shelf");
    thrower.otherTag = "Player";
    // The null entry must be logged and passed over without spoiling the throw of the vase, so a
    // single tween is expected.
    thrower.objectsToThrow = {{&vase, {0, 0, 50}}, {nullptr, {}}};
    Enter(thrower, "hand");
    // The hand has no player tag, so the vase is still held.
    EXPECT_TRUE(body.isKinematic);
    Enter(thrower, "body");
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // Gives the tumbling 2.1 s to come to rest before the angles are read.
    Frames(21);
    const Engine::Vector3 turned = vase.transform().localEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        // Brings angles above 180 into the negative range, so 350 becomes -10. The limit of 180.5
        // keeps a half turn with a small rounding error positive. The check then asks for whole
        // degrees on all three axes.
        const float degrees = turned[axis] > 180.5f ? turned[axis] - 360.0f : turned[axis];
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f);
    }
    EXPECT_TRUE(log.Contains("'objectsToThrow' has no rigid body"));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
