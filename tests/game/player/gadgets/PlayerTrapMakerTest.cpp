/*
 * Drives the trap maker through the fake trap button and reads the outcome from the laid objects,
 * the button's text, icon and handler count, the advert requests and the call log. The tests begin
 * with a freshly spawned player template and one stepped frame. OnStartGame then hands out the
 * trap counts and picks a spawner, and until that is done the button is left alone. There is no
 * ground by default, so a test that expects a trap to be laid calls Floor first.
 */
#include "game/player/gadgets/PlayerTrapMaker.h"
#include "game/player/gadgets/TaserManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/player/gadgets/GadgetWorld.h"

namespace Zundrel::Testing {
namespace {

using Game::Player::PlayerTrapMaker;
using Game::Player::TrapSpawner;
using Lines = std::vector<std::string>;

// The gadgets template's trap maker with its two characters' spawners, above a floor whose top is y = 0;
// the trap point stands at (0, 1, 0.5), turned 90 degrees about the vertical.
class TrapsTest : public GadgetWorld {
protected:
    // The base constructor has already bound the services and set up the button, so the template
    // can be spawned straight away.
    TrapsTest() {
        root = &Spawn("PlayerGadgets.template.json");
        player = root->GetComponent<FakePlayer>();
        traps = root->GetComponentInChildren<PlayerTrapMaker>(true);
        messages = &world.CreateObject("Messages").AddComponent<FakeMessageView>();
        messages->calls = &calls;
        canvasRoot.views.emplace_back(messages);
        // Stepped last, so that whatever the components do at start-up finds the message view
        // already listed in canvasRoot.
        Frames(1);
    }
    void Floor() {
        Engine::SceneObject& floor = world.CreateObject("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        // A height of 1 centred on y = -0.5 puts the top at -0.5 + 0.5 = 0. The slab reaches from
        // -10 to 10 in x and z, well past the trap point.
        floor.AddComponent<Engine::BoxCollider>().size = {20.0f, 1.0f, 20.0f};
        physics.SyncTransforms();
    }
    // Finds laid traps by their exact name, so the template's own "Traps" object is not counted.
    // The list is a snapshot: call again after a tap.
    std::vector<Engine::SceneObject*> Traps() const {
        std::vector<Engine::SceneObject*> found;
        world.ForEachObject([&](Engine::SceneObject& o) {
            if (o.name == "Trap") {
                found.push_back(&o);
            }
        });
        return found;
    }
    // The id is used as an index without a range check; the template has spawners 0 and 1.
    TrapSpawner& Spawner(int id) const { return *traps->trapSpawners[static_cast<size_t>(id)]; }

    Engine::SceneObject* root = nullptr;
    FakePlayer* player = nullptr;
    PlayerTrapMaker* traps = nullptr;
    FakeMessageView* messages = nullptr;
};

TEST_F(TrapsTest, ATapLaysOneTrapJustAboveTheFloorBelowTheTrapPoint) {
    Floor();
    traps->OnStartGame(2);
    EXPECT_EQ(trapButton->text, "2");
    EXPECT_EQ(trapButton->IconName(), "PutTrap") << "a game start keeps the gadget's own icons";
    EXPECT_TRUE(CounterShown());

    trapButton->Tap();
    const std::vector<Engine::SceneObject*> laid = Traps();
    ASSERT_EQ(laid.size(), 1u);
    // x and z come from the trap point at (0, 1, 0.5), while y is the floor's 0 plus a lift of
    // 0.1.
    EXPECT_TRUE(Engine::Math::Approximately(laid[0]->transform().position(), {0.0f, 0.1f, 0.5f}, 1e-3f));
    EXPECT_NEAR(laid[0]->transform().eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(trapButton->text, "1");
    EXPECT_EQ(trapButton->Handlers(), 1u);
    // OnStartGame(2) gave both spawners two traps, and the tap took one from spawner 0 alone.
    EXPECT_EQ(Spawner(1).TrapAmount(), 2) << "the other character's traps are its own";
}

TEST_F(TrapsTest, WithoutAFloorWithinReachNothingIsLaidOrSpent) {
    traps->OnStartGame(2);
    trapButton->Tap();
    EXPECT_TRUE(Traps().empty());
    EXPECT_EQ(trapButton->text, "2");
    // The handler stays bound after the failed attempt, so a later tap can try again.
    EXPECT_EQ(trapButton->Handlers(), 1u);
}

TEST_F(TrapsTest, AStanceThatCannotStandUpShowsTheMessageAndCastsNoRay) {
    struct Case {
        const char* what;
        bool standing;
        bool roomToStand;
        bool laid;
    };
    // Standing or having room to stand is enough by itself, hence the first row lays a trap with
    // roomToStand false. Only the row with both false is refused.
    const Case cases[] = {
        {"standing", true, false, true},
        {"crouched in the open", false, true, true},
        {"crouched under a low ceiling", false, false, false},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refills the count to 5 on each round, so a laid trap leaves "4" and a refusal leaves "5"
        // whatever the earlier rounds did. Traps from those rounds stay in the world, which is why
        // before is taken.
        traps->OnStartGame(5);
        player->standing = c.standing;
        player->roomToStand = c.roomToStand;
        calls.clear();
        const size_t before = Traps().size();
        trapButton->Tap();
        EXPECT_EQ(Traps().size(), before + (c.laid ? 1 : 0));
        EXPECT_EQ(calls, c.laid ? Lines{} : Lines{"message:[CantPutTrap]"});
        EXPECT_EQ(trapButton->text, c.laid ? "4" : "5");
    }
}

TEST_F(TrapsTest, TheLastTrapTurnsTheButtonIntoARewardThatGivesThatCharacterThree) {
    Floor();
    traps->OnStartGame(1);
    // Set before the tap, because that tap spends the last trap and the button takes its reward
    // state from the advert's readiness at once.
    ads.rewardedReady = false;
    trapButton->Tap();
    EXPECT_EQ(trapButton->IconName(), "VideoPutTrap");
    EXPECT_FALSE(CounterShown());
    EXPECT_FALSE(trapButton->interactable);
    ads.rewardedVideoAvailable.Invoke(true);
    EXPECT_TRUE(trapButton->interactable);

    // Keeps the request open, so the state between asking and being rewarded can be looked at.
    ads.holdRewardRequests = true;
    calls.clear();
    trapButton->Tap();
    EXPECT_EQ(calls, (Lines{"ad:TrapsInGame"}));
    EXPECT_EQ(trapButton->Handlers(), 0u) << "unbound while the request runs";
    trapButton->Tap();
    EXPECT_EQ(ads.heldRewards.size(), 1u) << "taps during the request ask for nothing more";
    // The reward is applied within this call: the checks below pass without a stepped frame.
    // Spawner 0 goes from 0 to 3 and spawner 1 keeps its 1.
    ads.heldRewards[0].TrySetResult(true);
    EXPECT_EQ(Spawner(0).TrapAmount(), 3);
    EXPECT_EQ(Spawner(1).TrapAmount(), 1);
    EXPECT_EQ(trapButton->text, "3");
    EXPECT_EQ(trapButton->IconName(), "PutTrap");
    EXPECT_EQ(trapButton->Handlers(), 1u);
}

TEST_F(TrapsTest, EachCharacterKeepsItsCountAndIconsAcrossSwaps) {
    Floor();
    traps->OnStartGame(2);
    trapButton->Tap();
    traps->SwapTrapSpawner(1);
    EXPECT_EQ(trapButton->text, "2");
    EXPECT_EQ(trapButton->IconName(), "Trap1");
    // Spawner 1 goes from 2 to 0 and shows its recharge icon, while spawner 0 still has the 1 left
    // from the first tap. In all 1 + 2 = 3 traps are laid.
    trapButton->Tap();
    trapButton->Tap();
    EXPECT_EQ(trapButton->IconName(), "Recharge1");
    traps->SwapTrapSpawner(0);
    EXPECT_EQ(trapButton->text, "1");
    EXPECT_EQ(trapButton->IconName(), "Trap0");
    EXPECT_EQ(trapButton->Handlers(), 1u);
    EXPECT_EQ(Traps().size(), 3u);
}

TEST_F(TrapsTest, AfterASwapTheButtonStillFollowsAdvertAvailability) {
    // Taken before the start and the swaps, as the baseline that neither may raise.
    const size_t listeners = ads.rewardedVideoAvailable.Count();
    // With no traps to lay the button offers the advert, so its interactable flag follows
    // availability.
    traps->OnStartGame(0);
    traps->SwapTrapSpawner(1);
    traps->SwapTrapSpawner(0);
    traps->SwapTrapSpawner(1);
    ads.rewardedVideoAvailable.Invoke(false);
    EXPECT_FALSE(trapButton->interactable);
    ads.rewardedVideoAvailable.Invoke(true);
    EXPECT_TRUE(trapButton->interactable);
    EXPECT_EQ(ads.rewardedVideoAvailable.Count(), listeners) << "subscribed once, whatever the swaps";
}

TEST_F(TrapsTest, ACharacterWithoutASpawnerIsLoggedAndTheCurrentSpawnerKept) {
    traps->OnStartGame(0, 2);
    traps->SwapTrapSpawner(2);
    // The id -1 is refused but the count of 4 is still handed out, so the button of the kept
    // spawner 0 reads "4" and not "2".
    traps->OnStartGame(-1, 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SwapTrapSpawner(2)"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'trapSpawners'"));
    EXPECT_EQ(traps->CurrentTrapSpawner(), &Spawner(0));
    EXPECT_EQ(trapButton->text, "4");
    EXPECT_EQ(trapButton->IconName(), "PutTrap");
}

TEST_F(TrapsTest, NothingHappensBeforeASpawnerIsChosen) {
    trapButton->text = "untouched";
    ads.rewardedVideoAvailable.Invoke(true);
    traps->UpdateButton();
    EXPECT_EQ(trapButton->text, "untouched");
    EXPECT_EQ(trapButton->Handlers(), 0u);
}

TEST_F(TrapsTest, ASpawnerWithoutATemplateLogsAndSpendsNothing) {
    Floor();
    traps->OnStartGame(2);
    // Cleared after the start, so the tap is what runs into the missing template.
    Spawner(0).trapTemplate = nullptr;
    trapButton->Tap();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'trapTemplate'"));
    EXPECT_EQ(trapButton->text, "2");
}

TEST_F(TrapsTest, TrapsAndTaserStartedOnOnePlayerShareTheButtonAndEachKeepsItsOwnHandler) {
    Floor();
    auto* taser = root->GetComponentInChildren<Game::Player::TaserManager>(true);
    taser->OnStartGame(2);
    traps->OnStartGame(2);
    EXPECT_EQ(trapButton->Handlers(), 2u);
    // One tap runs both handlers: a trap is laid, which writes nothing to calls, and the taser
    // writes its attack line.
    trapButton->Tap();
    EXPECT_EQ(Traps().size(), 1u);
    EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser"}));
    EXPECT_EQ(trapButton->Handlers(), 2u) << "each rebinding takes off only its own handler";
}

TEST_F(TrapsTest, ADestroyedGadgetLeavesNoHandlerOnTheButtonOrTheAdverts) {
    traps->OnStartGame(2);
    world.DestroyImmediate(*root);
    EXPECT_EQ(trapButton->Handlers(), 0u);
    // Zero and not a baseline, since the listeners to this event lived under the destroyed root.
    EXPECT_EQ(ads.rewardedVideoAvailable.Count(), 0u);
}

}  // namespace
}  // namespace Zundrel::Testing
