/*
 * Checks the parts that arrange and reset puzzles in a level: a rail cart and its stops, a set of
 * drawers opened in random order, a volume that returns dropped items, and selectors that pick one
 * locker or letter. The tests build a small scene, set the component fields, wake or start the
 * components, and then call their handlers or achieve the named events they wait for. Results are
 * read from event state, active flags, positions, log lines and recorded audio calls. Random is
 * seeded for each test, so the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/rail/RailCart.h"
#include "engine/tween/Tween.h"
#include "game/interaction/conditions/ConditionToInteractBasic.h"
#include "game/interaction/conditions/SetNewConditionsToInteractable.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/puzzles/setups/InteractableSerialSetManager.h"
#include "game/puzzles/setups/LevelSelectors.h"
#include "game/puzzles/setups/RailCartReactions.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeEnemyAI.h"
#include "tests/game/flow/items/ItemsFixture.h"
#include "tests/game/interaction/FakeItemSource.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/puzzles/PuzzleFixture.h"

namespace Zundrel::Game::Puzzles {
namespace {

using Testing::Lines;

// A cart whose speed is only a number.
class FakeRailCart final : public Engine::RailCart {
public:
    float speed = 0.0f;
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
};

// Sits on a scene object because the set is handed the object, not the event. A test plays the
// watched video by invoking shown.
class FakeRewardButton final : public Engine::Component, public Interaction::IRewardedVideoShown {
public:
    Engine::Event<> shown;
    Engine::Event<>& RewardedVideoShown() override { return shown; }
};

class CountedRestorer final : public Engine::Component, public Puzles::IRestorer {
public:
    int restores = 0;
    void Restore() override { ++restores; }
};

// The card the chosen locker asks for, not in the player's hand.
class NeedsCard final : public Interaction::ConditionToInteractBasic {
public:
    // Being false for good, it makes MetConditions tell which locker has received this condition.
    bool ConditionIsMet() override { return false; }
    Engine::Event<>& OnConditionMet() override { return met_; }

private:
    Engine::Event<> met_;
};

class PlayerComponent final : public Engine::Component, public Player::Testing::FakePlayer {};

// Reports its object's name, which lets a test match the chosen cheat element with the chosen
// locker.
class FakeCheatElement final : public Engine::Component, public Data::Progression::Cheat::ICheatElement {
public:
    std::string Name() const override { return gameObject().name; }
    std::string TextToDisplay() const override { return {}; }
    Engine::Vector3 ElementPosition() const override { return transform().position(); }
    Engine::Task<> DoCheat(Engine::CancellationToken) override { co_return; }
};

// The puzzle world with tweens and the 3D sounds.
class SetupsTest : public ::testing::Test, protected Testing::PuzzleWorld {
protected:
    SetupsTest() {
        // Tweens must be tied to the world and its loop before a test runs frames, or nothing
        // would advance them.
        tweens.Install(world, loop);
        Engine::Random::InitState(3);
    }
    // Runs the interaction handler on its own.
    static void Use(Interaction::IOnInteract& reaction) { reaction.DoOnInteract({}).Forget(); }

    Engine::TweenManager tweens;
    Audio::Testing::FakeAudioProvider audio;
};

TEST_F(SetupsTest, TheCartRidesOnComeAndGoAwayInTurnAndEachStopHaltsItAndHandsOverToTheNext) {
    Engine::SceneObject& cartObject = Object("Cart");
    auto& cart = cartObject.AddComponent<FakeRailCart>();
    auto& cartCollider = cartObject.AddComponent<Engine::BoxCollider>();
    Engine::SceneObject& starter = Object("Lever");
    auto& rides = starter.AddComponent<InitRailCartOnAchieveCheckableEvent>();
    rides.eventToComeName = "CartCome";
    rides.eventToGoAwayName = "CartGo";
    rides.railCart = &cart;
    rides.railCartSoundName = "CartRolling";
    rides.railCartTransform = &cartObject;
    rides.checkableEventsProvider = &events;
    rides.audioProvider = &audio;
    Engine::SceneObject& first = Object("StopStation");
    Engine::SceneObject& second = Object("StopMine");
    auto& stationStop = first.AddComponent<StopRailCartOnTriggerEnter>();
    auto& mineStop = second.AddComponent<StopRailCartOnTriggerEnter>();
    // Both stops watch the same cart. Only the station stop gets an event and a successor, which
    // makes it the first link of the chain and the mine stop the last.
    for (StopRailCartOnTriggerEnter* stop : {&stationStop, &mineStop}) {
        stop->railCartTransform = &cartObject;
        stop->checkableEventsProvider = &events;
        stop->audioProvider = &audio;
    }
    stationStop.eventToAchieveOnStop = "CartAtStation";
    stationStop.nextStopper = &mineStop;
    second.SetActive(false);
    world.RunStarts();

    // Each event is achieved more than once in this test, and a repeat must still reach the
    // starter when its turn comes, as the last come does.
    const auto come = [&] { events.GetCheckableEvent("CartCome")->Achieve(); };
    const auto goAway = [&] { events.GetCheckableEvent("CartGo")->Achieve(); };
    goAway();
    Frames(20);
    EXPECT_FLOAT_EQ(cart.speed, 0.0f) << "the cart waits for its come event first";
    come();
    // These 7 frames fall inside the ramp and the 9 after the ignored come complete it, so 16
    // frames cover the 1.5 s.
    Frames(7);
    EXPECT_GT(cart.speed, 0.0f);
    EXPECT_LT(cart.speed, 5.0f) << "on its way up";
    come();  // ignored: it waits for go-away now
    Frames(9);
    EXPECT_FLOAT_EQ(cart.speed, 5.0f) << "5 m/s after 1.5 s";
    EXPECT_EQ(audio.SoundsOf("Play3DSoundFollowingTransform"), (std::vector<std::string>{"CartRolling"}));

    Engine::SceneObject& crate = Object("Crate");
    stationStop.OnTriggerEnter(crate.AddComponent<Engine::BoxCollider>());
    stationStop.OnTriggerEnter(cartCollider);
    // The halt is a ramp too: the cart still rolls after 10 frames and is at rest after 16. The
    // event is not achieved while the cart is moving.
    Frames(10);
    EXPECT_GT(cart.speed, 0.0f) << "slowing";
    EXPECT_FALSE(Achieved("CartAtStation"));
    Frames(6);
    EXPECT_FLOAT_EQ(cart.speed, 0.0f);
    EXPECT_TRUE(Achieved("CartAtStation"));
    EXPECT_EQ(audio.calls.back().method, "StopAll3DSoundOfTransform");
    EXPECT_EQ(audio.calls.back().transform, &cartObject.transform());
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf()) << "the next stop of the chain is on";

    // The first go-away starts a ride, the second is ignored since the starter now waits for come.
    // With the very first ride that makes three sounds, and four would mean the repeat had
    // counted.
    goAway();
    goAway();
    come();
    Frames(16);
    EXPECT_EQ(audio.SoundsOf("Play3DSoundFollowingTransform").size(), 3u) << "go-away, then come again";
    EXPECT_FLOAT_EQ(cart.speed, 5.0f);
    starter.SetActive(false);
    EXPECT_EQ(audio.calls.back().method, "StopAll3DSoundOfTransform") << "a switched-off starter is silent";
}

// Three drawers of which one random still-enabled one opens at each use of the set; each switches itself
// off when used.
class SerialSetTest : public SetupsTest {
protected:
    SerialSetTest() {
        glow = &Object("Glow");
        Engine::SceneObject& button = Object("RewardButton");
        reward = &button.AddComponent<FakeRewardButton>();
        // Kept dormant while the fields, the drawers and the restorer are filled in, so that
        // waking finds the set complete.
        Engine::SceneObject& setObject = Dormant("Cabinet");
        set = &setObject.AddComponent<InteractableSerialSetManager>();
        set->objectToUnactiveWhenAll = glow;
        set->rewardedVideoEvent = &button;
        set->achieveEventOnRunOutOfInteractables = "CabinetEmpty";
        set->checkableEventsProvider = &events;
        for (const char* name : {"Drawer1", "Drawer2", "Drawer3"}) {
            Engine::SceneObject& drawer = Object(name);
            auto& interactable = drawer.AddComponent<Interaction::Interactable>();
            interactable.disableOnInteract = true;
            // Noted at the moment the drawer opens, so the line also tells whether the glow was
            // already off by then. name is captured by value because the loop variable is gone
            // when the handler runs.
            interactable.OnInteractionBegin().Add([this, name] {
                lines.push_back(std::string(name) + (glow->activeSelf() ? "" : " (glow off)"));
            });
            drawers.push_back(&interactable);
            set->interactables.push_back(&drawer);
        }
        // The restorer is on the middle drawer, so a reset has to go through the members to reach
        // it.
        restorer = &set->interactables[1]->AddComponent<CountedRestorer>();
        world.Awaken(setObject);
        world.RunStarts();
    }
    int EnabledDrawers() const {
        int n = 0;
        for (const Interaction::Interactable* drawer : drawers) {
            n += drawer->Enabled();
        }
        return n;
    }

    Engine::SceneObject* glow = nullptr;
    FakeRewardButton* reward = nullptr;
    InteractableSerialSetManager* set = nullptr;
    std::vector<Interaction::Interactable*> drawers;
    CountedRestorer* restorer = nullptr;
    Lines lines;
};

TEST_F(SerialSetTest, EachUseOpensOneRandomEnabledMemberAndTheLastUseRunsTheSetOut) {
    // The enabled drawers go 2, 1, 0, and the run-out event is achieved with the third use, not
    // with the attempt after it.
    for (int use = 1; use <= 3; ++use) {
        Use(*set);
        EXPECT_EQ(EnabledDrawers(), 3 - use) << "use " << use;
        EXPECT_EQ(Achieved("CabinetEmpty"), use == 3) << "use " << use;
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].substr(0, 7), lines[1].substr(0, 7)) << "never a used drawer again";
    EXPECT_TRUE(lines[2].ends_with(" (glow off)")) << "the glow goes off before the last drawer opens";
    EXPECT_FALSE(lines[1].ends_with(" (glow off)"));
    EXPECT_FALSE(glow->activeSelf());

    Use(*set);
    EXPECT_EQ(lines.size(), 3u) << "an empty set logs and does nothing";
    EXPECT_TRUE(log.Contains("no member of field 'interactables' is enabled"));

    // The reward undoes the whole run: drawers enabled, glow on, restorer called once and the
    // event failed, so the set can run out again.
    reward->shown.Invoke();
    EXPECT_EQ(EnabledDrawers(), 3);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_EQ(restorer->restores, 1);
    EXPECT_FALSE(Achieved("CabinetEmpty")) << "failed again";
}

TEST_F(SerialSetTest, TheDrawIsUniformAmongTheEnabledMembers) {
    std::vector<int> opened(3, 0);
    for (int round = 0; round < 300; ++round) {
        Use(*set);
        for (size_t i = 0; i < drawers.size(); ++i) {
            opened[i] += !drawers[i]->Enabled();
        }
        // Brings all three back before the next round, so each round is a first draw and exactly
        // one drawer counts.
        reward->shown.Invoke();
    }
    for (const int count : opened) {
        // 300 rounds over three drawers give about 100 each with a standard deviation near 8, so
        // the limits lie more than three deviations out. The fixed seed keeps the counts the same
        // in each run.
        EXPECT_GT(count, 70);
        EXPECT_LT(count, 130);
    }
}

TEST_F(SetupsTest, AnEnemyWalkingThroughTheRestorerVolumePutsTheItemsBackThePlayerDoesNot) {
    Engine::SceneObject& table = Object("Table");
    Engine::SceneObject& key = Object("Key", &table);
    key.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Engine::SceneObject& restorerObject = Dormant("KeyRestorer");
    auto& items = restorerObject.AddComponent<ItemPositionRestorer>();
    items.itemsToRestore = {&key};
    auto& volume = restorerObject.AddComponent<CallToRestorerOnEnemyTriggerEnter>();
    volume.restorer = &items;
    // The key has to be on the table when the restorer wakes and leave it only afterwards, because
    // the place it had here is the one it must return to.
    world.Awaken(restorerObject);
    key.transform().SetParent(nullptr);
    key.transform().SetPosition({5.0f, 0.0f, 5.0f});  // dropped by the player

    Engine::SceneObject& player = Object("Player");
    player.AddComponent<PlayerComponent>();
    // The player's controller is passed as a collider just like the guard's body, so the volume
    // has to tell the two apart by what their objects carry.
    volume.OnTriggerEnter(player.AddComponent<Engine::CharacterController>());
    EXPECT_EQ(key.transform().parent(), nullptr) << "the player walks through: nothing";

    Engine::SceneObject& guard = Object("Guard");
    guard.AddComponent<IA::Testing::FakeEnemyAI>();
    Engine::Collider& guardBody = guard.AddComponent<Engine::CapsuleCollider>();
    volume.OnTriggerEnter(guardBody);
    EXPECT_EQ(key.transform().parent(), &table.transform());
    // The table is at the origin, so the key's local height of 1 is also its world position.
    EXPECT_EQ(key.transform().position(), Engine::Vector3(0.0f, 1.0f, 0.0f)) << "back on the table";

    // Taken into the player's hand: an enemy walking through leaves it there.
    Engine::SceneObject& hand = Object("Hand", &player);
    key.transform().SetParent(&hand.transform(), false);
    // This is the same guard that restored the key above. Only the key's parent has changed, and
    // an item under the player is left alone.
    volume.OnTriggerEnter(guardBody);
    EXPECT_EQ(key.transform().parent(), &hand.transform());
}

TEST_F(SetupsTest, TheCardReaderLockerTakesNewConditionsAndTheItemAndTheCheatSolvesIt) {
    Engine::SceneObject& card = Object("Card");
    Engine::SceneObject& itemSpot = Object("CardSpot");
    itemSpot.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& source = Object("CardSource").AddComponent<Interaction::Testing::FakeItemSource>();
    source.item = &card;
    Engine::SceneObject& needsCard = Object("NeedsCard");
    needsCard.AddComponent<NeedsCard>();
    auto& list = Object("Lockers").AddComponent<GetRandomInteractableFromList>();
    std::vector<Interaction::Interactable*> lockers;
    for (const char* name : {"Locker1", "Locker2", "Locker3"}) {
        Engine::SceneObject& locker = Object(name);
        lockers.push_back(&locker.AddComponent<Interaction::Interactable>());
        // Every locker carries its own swap, move and cheat components, but the new condition may
        // reach only the locker that is drawn.
        auto& swap = locker.AddComponent<Interaction::SetNewConditionsToInteractable>();
        swap.interactable = lockers.back();
        swap.newConditions = {&needsCard};
        auto& move = locker.AddComponent<MoveItemToThisTransfom>();
        // All lockers move the card to one spot, so its final position tells that a move ran but
        // not for which locker.
        move.transformToMoveItem = &itemSpot;
        move.appearItemSource = &source;
        locker.AddComponent<FakeCheatElement>();
        list.interactables.push_back(&locker);
    }
    Engine::SceneObject& selectorObject = Object("CardReader");
    auto& selector = selectorObject.AddComponent<CardReaderLockerSelector>();
    selector.lockersList = &list;
    world.RunStarts();

    // Stops the test here, since without a selection the loop below would treat all three lockers
    // as not chosen.
    ASSERT_NE(selector.LockerSelected(), nullptr);
    int withCondition = 0;
    for (Interaction::Interactable* locker : lockers) {
        const bool chosen = locker == selector.LockerSelected();
        withCondition += !locker->MetConditions();
        EXPECT_EQ(locker->MetConditions(), !chosen) << locker->gameObject().name;
        if (chosen) {
            EXPECT_EQ(selector.CheatElementSelected()->Name(), locker->gameObject().name);
        }
    }
    // A selected locker from outside the list could pass the loop with every condition met. The
    // count of one rules that out.
    EXPECT_EQ(withCondition, 1);
    EXPECT_EQ(card.transform().position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(SetupsTest, TheLetterPuzzleIsDrawnOnlyOnRouteZeroOrWithoutARoute) {
    struct Case {
        int route;
        bool drawn;
    };
    for (const Case c : {Case{0, true}, Case{99, true}, Case{3, false}}) {
        Scene::Spawn::Testing::FixedRoute routes;
        routes.route = c.route;
        Engine::SceneObject& letterA = Object("LetterA");
        Engine::SceneObject& letterB = Object("LetterB");
        Engine::SceneObject& spotA = Object("SpotA");
        spotA.transform().SetPosition({-2.0f, 0.0f, 0.0f});
        Engine::SceneObject& spotB = Object("SpotB");
        spotB.transform().SetPosition({2.0f, 0.0f, 0.0f});
        Engine::SceneObject& marker = Object("LetterMarker");
        auto& selector = Object("LetterSelector").AddComponent<VornReadLetterPuzleSelector>();
        selector.puzles = {&letterA, &letterB};
        // Letter and spot go by index: A with x = -2, B with x = 2. Neither spot is at the origin,
        // so a marker still at zero has not been moved.
        selector.puzlePositions = {&spotA, &spotB};
        selector.selectedPuzleReference = &marker;
        selector.routeManager = &routes;
        world.RunStarts();

        // The two active flags add up to 1 after a draw and to 2 when the letters are left as
        // placed.
        const int on = letterA.activeSelf() + letterB.activeSelf();
        if (!c.drawn) {
            EXPECT_EQ(on, 2) << "route " << c.route << ": as the level placed them";
            EXPECT_EQ(marker.transform().position(), Engine::Vector3(0.0f)) << "route " << c.route;
            continue;
        }
        EXPECT_EQ(on, 1) << "route " << c.route;
        const float x = letterA.activeSelf() ? -2.0f : 2.0f;
        EXPECT_EQ(marker.transform().position(), Engine::Vector3(x, 0.0f, 0.0f)) << "route " << c.route;
    }
}

}  // namespace
}  // namespace Zundrel::Game::Puzzles
