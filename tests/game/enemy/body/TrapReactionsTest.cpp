/*
 * Checks what happens to an enemy caught in a trap: a timed fall, a throw as a ragdoll, an
 * electric shock, and the message the player gets about it. The reactions share one pattern, in
 * which FallIntoTrap passes the hit on and OnBeTrapped then announces the seconds the enemy stays
 * down. Two tests put a FakeHitter in place of the real hitter, so that they decide when a hit is
 * over by calling Finish. The message test skips the fall and raises OnBeTrapped by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemy/body/ragdoll/RagDollAbility.h"
#include "game/enemy/body/ragdoll/RagdollBone.h"
#include "game/enemy/body/reactions/DownTimeMessage.h"
#include "game/enemy/body/reactions/Electrocutables.h"
#include "game/enemy/body/reactions/ShowMessageOnTrapped.h"
#include "game/enemy/body/reactions/Trappables.h"
#include "game/interaction/interface/ITrap.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/enemy/body/FakeHitter.h"
#include "tests/game/enemy/body/HitFixture.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/hud/FakeGameMessageView.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using namespace HitEnemy;
using Testing::Clip;
using Testing::FakeHitter;
using Testing::Lines;

// Makes an object count as a trap and does nothing more. Enter and exit of the player share one
// event, so a listener on both could not tell them apart.
class TrapBox final : public Engine::Component, public Interaction::Weapons::ITrap {
public:
    Engine::Event<ITrappable*>& OnTrappableEnter() override { return enter_; }
    Engine::Event<>& OnPlayerEnter() override { return player_; }
    Engine::Event<>& OnPlayerExit() override { return player_; }
    void ForceTrap() override {}

private:
    Engine::Event<ITrappable*> enter_;
    Engine::Event<> player_;
};

using OneViewCanvas = Zundrel::Testing::FakeCanvasRoot;

// The guard of the hit world, a physics world, and the player standing somewhere with a capsule.
class TrapReactionsTest : public ::testing::Test, protected Testing::HitWorld {
protected:
    TrapReactionsTest() {
        physics.Install(loop);
        controller = &player->gameObject().AddComponent<Engine::CharacterController>();
        movement.controller = controller;
        player->playerMovement = &movement;
    }

    Engine::PhysicsWorld physics{world};
    Engine::CharacterController* controller = nullptr;
    Player::Testing::FakePlayerMovement movement;
};

TEST_F(TrapReactionsTest, ATimedFallDrawsItsRecoveryAndAWholeAnnouncedTime) {
    auto& fake = Object("Minion").AddComponent<FakeHitter>();
    auto& trappable = enemy->AddComponent<Trappable>();
    trappable.fallIntoTrapAnimatorStateName = "Fall";
    trappable.recoverFromTrapClips = {Clip("RecoverA", 1.0f), Clip("RecoverB", 1.0f), Clip("RecoverC", 1.0f)};
    trappable.randomVar = "random";
    trappable.enemyHitter = &fake;
    std::vector<float> announced;
    trappable.OnBeTrapped().Add([&](float s) { announced.push_back(s); });
    world.RunStarts();

    for (int i = 0; i < 40; ++i) {
        trappable.FallIntoTrap({}).Forget();
        // The component leaves the drawn index in the animator's "random" float, and the clip
        // handed to the hitter has to match it: index 2 must give "RecoverC". The bound is checked
        // first, because the letter is computed from the index.
        const auto index = static_cast<size_t>(animator->GetFloat("random"));
        ASSERT_LT(index, 3u);
        const std::string expected =
            std::string("GetDeadlyHit state Fall Recover") + static_cast<char>('A' + index) + " 0 ";
        EXPECT_TRUE(fake.calls.back().starts_with(expected)) << fake.calls.back() << ": the drawn recovery";
        EXPECT_EQ(fake.times.back(), announced.back()) << "the announced time is the dead time";
        const std::string whole = WholeSeconds(announced.back());
        EXPECT_GE(std::stoi(whole), 20);
        EXPECT_LE(std::stoi(whole), 35);
        // Completes the pending hit, so that the next of the 40 falls does not meet one that is
        // still running.
        fake.Finish();
    }
}

TEST_F(TrapReactionsTest, TheBlastThrowsEveryBoneOfALivingEnemyAwayFromTheTrap) {
    Engine::SceneObject& hips = Object("Hips", enemy);
    hips.transform().SetLocalPosition({0, 1, 0});
    hips.AddComponent<Engine::SphereCollider>().radius = 0.2f;
    hips.AddComponent<Engine::Rigidbody>();
    hips.AddComponent<Character::RagdollBone>();
    auto& ragdoll = enemy->AddComponent<EnemyRagdoll>();
    auto& thrown = enemy->AddComponent<TrappableRagdoll>();
    thrown.enemyHitter = hitter;
    Lines told;
    thrown.OnBeTrapped().Add([&](float s) { told.push_back(WholeSeconds(s)); });
    world.RunStarts();
    ragdoll.Initialize();
    // Bones and transforms were set up by hand and no frame has run since, so the physics world is
    // brought up to date before the throw.
    physics.SyncTransforms();

    Engine::Task<> fall = thrown.FallIntoTrap({-1, 0.5f, 0});
    EXPECT_TRUE(fall.IsCompletedSuccessfully()) << "the call ends once the body is thrown";
    EXPECT_EQ(told.size(), 1u);
    EXPECT_FALSE(life->IsAlive());
    EXPECT_GT(hips.GetComponent<Engine::Rigidbody>()->velocity().x, 1.0f) << "pushed away from the trap";
    EXPECT_TRUE(thrown.FallIntoTrap({}).IsCompletedSuccessfully());
    EXPECT_EQ(told.size(), 1u) << "a dead enemy is not thrown again";

    // Must outlast the dead time and the recovery together; a shorter wait could find the enemy
    // still down.
    Seconds(40.0);
    EXPECT_TRUE(life->IsAlive()) << "up again after the dead time and the recovery";
    world.DestroyImmediate(ragdoll);
    thrown.FallIntoTrap({}).Forget();
    EXPECT_EQ(told.size(), 2u) << "without a ragdoll the hit still runs and is told";
    EXPECT_FALSE(life->IsAlive());
}

TEST_F(TrapReactionsTest, AnElectrocutingTrapTellsItsTimeWhenTheShockIsOver) {
    auto& fake = Object("Minion").AddComponent<FakeHitter>();
    auto& shock = enemy->AddComponent<Electrocutable>();
    shock.enemyHitter = &fake;
    // No field links this to the Electrocutable; being on the same enemy is what brings them
    // together.
    auto& trap = enemy->AddComponent<TrappableElectrocute>();
    int told = 0;
    trap.OnBeTrapped().Add([&](float) { ++told; });
    world.RunStarts();

    trap.FallIntoTrap({}).Forget();
    EXPECT_EQ(told, 0) << "still shocked";
    // The first shock is still running, so this one is refused before it reaches the hitter: the
    // fake sees one call in all, yet both falls are told. The refused one raises told to 1 at
    // once, and Finish raises it to 2 for the first.
    trap.FallIntoTrap({}).Forget();
    EXPECT_EQ(told, 1) << "a refused shock tells at once";
    fake.Finish();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(fake.calls.size(), 1u);
}

// Who sees the message about a trapped enemy.
TEST_F(TrapReactionsTest, TheTrapMessageNeedsThePlayerNearOrTheTrapInSight) {
    auto& view = Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
    OneViewCanvas canvas;
    Localization::Testing::FakeLocalizationService localization;
    localization.table = {{"trapped", "Trapped for {0} seconds"}};
    auto& trappable = enemy->AddComponent<TrappableIgnore>();
    auto& shower = enemy->AddComponent<ShowMessageOnTrapped>();
    shower.message = "trapped";
    shower.canvasRoot = &canvas;
    shower.localizationService = &localization;
    shower.player = player;
    shower.ctProvider = &ctProvider;
    Engine::SceneObject& trapObject = Object("Trap");
    trapObject.transform().SetPosition({0, 0, 3});
    trapObject.AddComponent<Engine::BoxCollider>().size = {2, 2, 0.2f};
    Engine::SceneObject& trapPart = Object("Jaw", &trapObject);
    // The child has a collider of its own while the TrapBox sits on the parent. A look towards the
    // enemy may meet either of them, and both have to count as the trap.
    auto& jaw = trapPart.AddComponent<Engine::BoxCollider>();
    jaw.size = {2, 2, 0.2f};
    trapObject.AddComponent<TrapBox>();
    world.RunStarts();

    struct Case {
        const char* name;
        Engine::Vector3 playerAt;
        bool trapInTheWay;
        bool enemyAlive;
        bool view;
        bool shown;
    };
    // Nearness and sight each suffice alone: 4.9 m shows the message without sight, 6 m does not,
    // and at 8 m the trap at z = 3 lies in the line of sight. A dead enemy or a canvas without a
    // message view suppresses it even at 1 m.
    const Case cases[] = {
        {"near, without sight", {4.9f, 0, 0}, false, true, true, true},
        {"far, nothing in the way", {6, 0, 0}, false, true, true, false},
        {"far, the trap in the way", {0, 0, 8}, true, true, true, true},
        {"near, but the enemy is dead", {1, 0, 0}, false, false, true, false},
        {"no message view", {1, 0, 0}, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.messages.clear();
        player->gameObject().transform().SetPosition(c.playerAt);
        trapObject.SetActive(c.trapInTheWay);
        life->SetIsAlive(c.enemyAlive);
        canvas.views.clear();
        if (c.view) {
            canvas.views.push_back(&view);
        }
        // The player has been moved and the trap switched without a frame in between, so the sight
        // check would otherwise work on the previous case's positions.
        physics.SyncTransforms();
        EXPECT_EQ(shower.PlayerSeesTrap(), c.trapInTheWay);
        // 26.6 must come out as 27, which shows that the seconds are rounded and not cut off to
        // 26.
        trappable.OnBeTrapped().Invoke(26.6f);
        EXPECT_EQ(view.messages, c.shown ? Lines{"Trapped for 27 seconds"} : Lines{});
    }
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
