/*
 * Drives one taser through the shared trap button, advances the world frame by frame and compares
 * what comes out. Most expectations read one ordered log, `calls`, where sounds, adverts,
 * electrocutions and the taser's own event land as short strings, so a test checks order as well
 * as content. The button's text, icon, interactable flag and handler count show the charge state.
 * An attack runs in two halves: a sweep that can electrocute halfway, then a second one before the
 * taser is ready again.
 */
#include "game/player/gadgets/TaserManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/player/gadgets/GadgetWorld.h"

namespace Zundrel::Testing {
namespace {

using Game::Player::TaserManager;
using Lines = std::vector<std::string>;

// Bodies placed here are hit by the sweep; the reach cases below measure their offset from this
// point.
const Engine::Vector3 kTip{0.0f, 1.0f, 1.0f};

// The player of the gadgets template with its taser; the attack clip lasts 0.8 s, so each half is 0.4 s.
class TaserTest : public GadgetWorld {
protected:
    TaserTest() {
        // The template must hold a FakePlayer on its root object and a TaserManager on the root or
        // below it, since both pointers are used unchecked afterwards.
        root = &Spawn("PlayerGadgets.template.json");
        player = root->GetComponent<FakePlayer>();
        taser = root->GetComponentInChildren<TaserManager>(true);
        taser->OnUseTaser.Add([this](bool hit) { calls.push_back(hit ? "used:hit" : "used:miss"); });
        Frames(1);
        // Whatever the first frame logged is dropped, so tests can compare the whole log from
        // empty.
        calls.clear();
    }
    // Reads the object's own active flag, not that of its parents. The result of Find is used
    // unchecked, so the name must exist directly under "Taser".
    bool Shown(const char* name) const {
        return root->transform().Find(std::string("Taser/") + name)->Owner().activeSelf();
    }

    // The world owns all three objects; once a test destroys the root, none of these pointers may
    // be used.
    Engine::SceneObject* root = nullptr;
    FakePlayer* player = nullptr;
    TaserManager* taser = nullptr;
};

TEST_F(TaserTest, ATapSpendsAChargeAtOnceAndElectrocutesHalfAnAnimationLater) {
    Enemy("Guard", kTip);
    taser->OnStartGame(2);
    EXPECT_EQ(trapButton->text, "2");
    EXPECT_EQ(trapButton->IconName(), "UseTaser");
    EXPECT_TRUE(CounterShown());
    EXPECT_TRUE(trapButton->interactable);
    EXPECT_FALSE(Shown("TaserArm")) << "the taser is out of sight until an attack";

    trapButton->Tap();
    EXPECT_EQ(trapButton->text, "1") << "the counter shows the spent charge at once";
    EXPECT_EQ(trapButton->Handlers(), 1u);
    EXPECT_TRUE(Shown("TaserArm"));
    EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser"}));

    // Three frames stop short of the 0.4 s half and two more pass it, so the hit is pinned between
    // frame 3 and frame 5.
    Frames(3);
    EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser"})) << "nothing is hit before half the animation";
    Frames(2);
    EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser", "electrocuted:Guard", "used:hit"}));
    EXPECT_TRUE(Shown("Spark"));

    trapButton->Tap();
    EXPECT_EQ(trapButton->text, "1") << "a tap during the attack is ignored";
    EXPECT_FALSE(taser->CanAttack());

    // Ten frames since the tap cover both halves, which makes the taser ready and hides the arm
    // and the spark.
    Frames(5);
    EXPECT_TRUE(taser->CanAttack());
    EXPECT_FALSE(Shown("TaserArm"));
    EXPECT_FALSE(Shown("Spark"));
    EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser", "electrocuted:Guard", "used:hit"}))
        << "the second sweep leaves an electrocuted body alone and raises nothing";
    // Of the two charges the first tap took one and the tap during the attack took none, so this
    // one takes the last. The text is not rewritten to 0, and the icon tells the state instead.
    trapButton->Tap();
    EXPECT_EQ(trapButton->text, "1") << "the counter text stays; the counter itself is hidden";
    EXPECT_EQ(trapButton->IconName(), "RechargeTaser");
}

TEST_F(TaserTest, OnlyElectrocutablesOnTheOwnObjectOfACollider_OnTheMask_InReachAreHit) {
    struct Case {
        const char* what;
        Engine::Vector3 position;
        int layer;
        bool onParent;
        bool hit;
    };
    const Case cases[] = {
        {"at the tip", kTip, kEnemyLayer, false, true},
        {"1.5 from the tip", kTip + Engine::Vector3(0, 0, 1.5f), kEnemyLayer, false, false},
        {"on a layer outside the mask", kTip, 0, false, false},
        {"with its electrocutable on the parent object", kTip, kEnemyLayer, true, false},
    };
    // Four cases spend four of ten charges, so the button never turns into a recharge halfway
    // through the table.
    taser->OnStartGame(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::SceneObject& body = world.CreateObject("Body");
        body.transform().SetPosition(c.position);
        body.SetLayer(c.layer);
        body.AddComponent<Engine::SphereCollider>().radius = 0.25f;
        // For the parent case the collider stays on the body while the electrocutable goes to a
        // separate owner above it; otherwise both share one object.
        Engine::SceneObject& owner = c.onParent ? world.CreateObject("Owner") : body;
        if (c.onParent) {
            body.transform().SetParent(&owner.transform());
        }
        auto& electrocutable = owner.AddComponent<FakeElectrocutable>();
        // The body was moved after its creation, so physics must take over the new position before
        // the sweep looks for it.
        physics.SyncTransforms();
        calls.clear();

        trapButton->Tap();
        // Long enough for the whole attack; with fewer frames the tap of the next case would be
        // ignored.
        Frames(10);
        EXPECT_EQ(electrocutable.electrocuted, c.hit);
        EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser", c.hit ? "used:hit" : "used:miss"}));
        // The owner is either the body itself or its parent, so this removes both and leaves the
        // tip free for the next case.
        world.DestroyImmediate(owner);
    }
}

TEST_F(TaserTest, TheLastChargeTurnsTheButtonIntoARechargeThatGivesThreeCharges) {
    taser->OnStartGame(1);
    ads.rewardedReady = false;
    trapButton->Tap();
    EXPECT_EQ(trapButton->IconName(), "RechargeTaser");
    EXPECT_FALSE(CounterShown());
    EXPECT_FALSE(trapButton->interactable) << "interactable only while a rewarded advert is ready";
    // The flag carried by the event decides: `rewardedReady` is still false here, yet the button
    // becomes usable.
    ads.rewardedVideoAvailable.Invoke(true);
    EXPECT_TRUE(trapButton->interactable);
    ads.rewardedVideoAvailable.Invoke(false);
    EXPECT_FALSE(trapButton->interactable);
    EXPECT_EQ(trapButton->IconName(), "RechargeTaser") << "availability touches neither icon nor binding";
    // Lets the last attack finish, so the log below holds the recharge alone.
    Frames(10);
    calls.clear();

    ads.rewardedReady = true;
    trapButton->Tap();
    EXPECT_EQ(calls, (Lines{"ad:RechargeTaser", "2D:TaserRecharge"}));
    EXPECT_EQ(trapButton->text, "3");
    EXPECT_EQ(trapButton->IconName(), "UseTaser");
    EXPECT_TRUE(CounterShown());
    EXPECT_TRUE(trapButton->interactable);
    EXPECT_EQ(trapButton->Handlers(), 1u);
    ads.rewardedVideoAvailable.Invoke(false);
    EXPECT_TRUE(trapButton->interactable) << "with charges the button stays usable";
}

TEST_F(TaserTest, ARefusedRechargeKeepsTheRechargeButton) {
    taser->OnStartGame(0);
    // The advert is still requested, but without a reward neither the recharge sound nor new
    // charges follow.
    ads.grantRewards = false;
    trapButton->Tap();
    EXPECT_EQ(calls, (Lines{"ad:RechargeTaser"}));
    EXPECT_EQ(trapButton->IconName(), "RechargeTaser");
    EXPECT_EQ(trapButton->Handlers(), 1u);
    EXPECT_FALSE(taser->CanAttack()) << "no positive start amount: the taser was never ready";
}

TEST_F(TaserTest, APlayerWhoDiesDuringTheFirstHalfLosesTheChargeAndElectrocutesNothing) {
    FakeElectrocutable& guard = Enemy("Guard", kTip);
    taser->OnStartGame(2);
    trapButton->Tap();
    // The charge was already taken by the tap (2 to 1) and is not given back. The attack ends at
    // the halfway point, so five frames are enough to make the taser ready again instead of ten.
    player->alive = false;
    Frames(5);
    EXPECT_FALSE(guard.electrocuted);
    EXPECT_EQ(calls, (Lines{"3D:TaserAttack@Taser"})) << "no OnUseTaser";
    EXPECT_FALSE(Shown("TaserArm"));
    EXPECT_FALSE(Shown("Spark"));
    EXPECT_TRUE(taser->CanAttack());
    EXPECT_EQ(trapButton->text, "1");
}

TEST_F(TaserTest, TheAttackCountsRealTimeSoItRunsOnDuringAPause) {
    FakeElectrocutable& guard = Enemy("Guard", kTip);
    taser->OnStartGame(1);
    // Scaled time stands still from here on; a wait measured in it would never reach the hit.
    world.clock.timeScale = 0.0f;
    trapButton->Tap();
    Frames(10);
    EXPECT_TRUE(guard.electrocuted);
    EXPECT_TRUE(taser->CanAttack());
}

TEST_F(TaserTest, EveryStartReplacesTheBindingSoTheButtonHoldsOneHandler) {
    // The order covers charges to recharge, back again, and recharge twice in a row, where a
    // handler added without removing the old one would show as a count of 2.
    for (int amount : {2, 0, 3, 0, 0}) {
        taser->OnStartGame(amount);
        EXPECT_EQ(trapButton->Handlers(), 1u) << amount;
    }
    EXPECT_EQ(trapButton->IconName(), "RechargeTaser");
    EXPECT_TRUE(taser->CanAttack()) << "a start without charges keeps the ready flag";
}

TEST_F(TaserTest, ADestroyedTaserLeavesNoHandlerOnTheButtonOrTheAdverts) {
    taser->OnStartGame(2);
    // Checked first, because a count of zero after the destruction proves nothing unless handlers
    // were there before.
    ASSERT_EQ(ads.rewardedVideoAvailable.Count(), 2u) << "the taser and the trap gadget of the player";
    world.DestroyImmediate(*root);
    EXPECT_EQ(trapButton->Handlers(), 0u);
    EXPECT_EQ(ads.rewardedVideoAvailable.Count(), 0u);
}

TEST_F(TaserTest, MissingSceneReferencesAreNamedAndTheTaserStillWorks) {
    Engine::SceneObject& bare = world.CreateObject("BareTaser");
    auto& other = bare.AddComponent<TaserManager>();
    container.Inject(other);
    other.OnUseTaser.Add([this](bool hit) { calls.push_back(hit ? "bare:hit" : "bare:miss"); });
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'taserAnimator'"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'attackPosition'"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'player'"));
    other.OnStartGame(1);
    calls.clear();
    // The template's player shares this button. Clearing it and binding again leaves the bare
    // taser as the one that answers the tap.
    trapButton->OnActionBegin().Clear();
    other.UpdateButton();
    trapButton->Tap();
    Frames(1);
    EXPECT_EQ(calls, (Lines{"3D:@BareTaser", "bare:miss"}))
        << "without an animation the attack does not wait";
}

}  // namespace
}  // namespace Zundrel::Testing
