/*
 * Checks the steps a hit takes an enemy through: AI off, death or stun, the wait, then the return
 * and AI on. Start runs a hit's task and a stamped "done" joins timeline when it ends, while
 * Seconds moves the clock, so one list shows both the order and the time of the steps. The
 * facade's calls are kept apart in facadeCalls. After the plain runs come hits that are refused,
 * cut by the player's death, overtaken by an explosion or left by a destroyed enemy. The fixture
 * is built once per test, so a loop over cases has to reset what the last case left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/body/HitFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Testing::Clip;
using Testing::Lines;

class HitterTest : public ::testing::Test, protected Testing::HitWorld {};

// Each variant from the hit to its return: when the ragdoll falls, how long the enemy lies dead, how long
// the recovery takes and how it comes back (a ragdoll restored, a walk played). Dead time 10 s throughout.
TEST_F(HitterTest, EachVariantRunsItsStepsInTime) {
    auto recover = Clip("Recover", 1.5f);
    auto fall = Clip("Fall", 2.0f);
    struct Case {
        const char* name;
        // Wrapped in a lambda so that the hit is made inside the loop, after the reset; a task
        // stored here would belong to the state before it.
        std::function<Engine::Task<>()> hit;
        Lines expected;
        bool walkPlayed = false;
    };
    // The stamp of the return adds up the waits of the case. For the animator bool that is 2 + 10
    // + 3 = 15.0, for the hit and recover states 0.31 + 10 + 2 = 12.31, which shows as 12.4. With
    // a ragdoll, a time to die of -1 leaves the fall to the hit state's 1 s, while 0.5 replaces it
    // and brings the fall and all that follows half a second earlier.
    const std::vector<Case> cases = {
        {"a dead state, the recovery clip's 1.5 s",
         [&] { return hitter->GetDeadlyHit("Fall", recover.get(), false, 10.0f); },
         {"0.0 AI off", "0.0 dead", "11.5 alive", "11.5 AI on", "11.5 done"}},
        {"a dead clip with ragdoll, which falls at once",
         [&] { return hitter->GetDeadlyHit(fall.get(), recover.get(), true, 10.0f); },
         {"0.0 deadly hit 10", "0.0 AI off", "0.0 dead", "0.0 ragdoll", "11.5 alive", "11.5 ragdoll off",
          "11.5 AI on", "11.5 done"}},
        {"hit and recover states, 0.31 s and the recover state's 2 s",
         [&] { return hitter->GetDeadlyHit("Hit", "Stand", false, 10.0f, -1.0f); },
         {"0.0 AI off", "0.0 dead", "12.4 alive", "12.4 AI on", "12.4 done"}},
        {"no hit state with ragdoll: down at once, up without a recovery",
         [&] { return hitter->GetDeadlyHit("", "Stand", true, 10.0f, -1.0f); },
         {"0.0 deadly hit 10", "0.0 AI off", "0.0 dead", "0.0 ragdoll", "10.0 alive", "10.0 ragdoll off",
          "10.0 AI on", "10.0 done"}},
        {"a hit state with ragdoll falls after the state's 1 s",
         [&] { return hitter->GetDeadlyHit("Hit", "Stand", true, 10.0f, -1.0f); },
         {"0.0 deadly hit 10", "0.0 AI off", "1.0 dead", "1.0 ragdoll", "11.0 alive", "11.0 ragdoll off",
          "11.0 AI on", "11.0 done"}},
        {"a given time to die",
         [&] { return hitter->GetDeadlyHit("Hit", "Stand", true, 10.0f, 0.5f); },
         {"0.0 deadly hit 10", "0.0 AI off", "0.5 dead", "0.5 ragdoll", "10.5 alive", "10.5 ragdoll off",
          "10.5 AI on", "10.5 done"}},
        {"a hit animation before the ragdoll, then 3 s and a walk",
         [&] { return hitter->GetDeadlyHit(true, std::string("Hit"), 10.0f); },
         {"0.0 deadly hit 10", "0.0 AI off", "1.0 dead", "1.0 ragdoll", "14.0 alive", "14.0 ragdoll off",
          "14.0 AI on", "14.0 done"},
         true},
        {"no hit animation, no ragdoll: down at once, 3 s to recover",
         [&] { return hitter->GetDeadlyHit(false, std::string(), 10.0f); },
         {"0.0 AI off", "0.0 dead", "13.0 alive", "13.0 AI on", "13.0 done"}},
        {"an animator bool: the ragdoll 2 s in, 3 s to recover",
         [&] { return hitter->GetDeadlyHit(std::string("electro"), true, 10.0f); },
         {"0.0 deadly hit 10", "0.0 AI off", "2.0 dead", "2.0 ragdoll", "15.0 alive", "15.0 ragdoll off",
          "15.0 AI on", "15.0 done"}},
        {"a stun keeps the enemy alive: the bool for its time, then 3 s, then the AI",
         [&] { return hitter->GetHit("stunned", false, 5.0f); },
         {"0.0 AI off", "8.0 AI on", "8.0 done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timeline.clear();
        facadeCalls.clear();
        world.clock.time = 0.0;
        // Init makes a dead enemy alive again and ends a wait still running, so no case inherits a
        // death from the one before.
        life->Init(Engine::CancellationToken::None());
        animator->Play("Idle");
        // The cases that die without a ragdoll leave isAlive false, as the check below expects, so
        // it is set again by hand.
        animator->SetBool("isAlive", true);
        Start(c.hit());
        // Longer than the longest row, which ends at 15.0, so a step too many would still show up
        // in timeline.
        Seconds(16.0);
        EXPECT_EQ(timeline, c.expected);
        EXPECT_TRUE(life->IsAlive());
        EXPECT_TRUE(animator->enabled());
        const bool died = std::any_of(c.expected.begin(), c.expected.end(),
                                      [](const std::string& line) { return line.ends_with(" dead"); });
        const bool ragdoll = std::any_of(c.expected.begin(), c.expected.end(),
                                         [](const std::string& line) { return line.ends_with(" ragdoll"); });
        EXPECT_EQ(animator->GetBool("isAlive"), !died || ragdoll) << "only a ragdoll's return sets it again";
        EXPECT_FALSE(animator->GetBool("electro")) << "a bool set by the hit is cleared";
        EXPECT_FALSE(facade->Disabled());
        EXPECT_EQ(facadeCalls.back(), "StartWalking") << "walking again at the end";
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name == "Walk", c.walkPlayed);
    }
}

TEST_F(HitterTest, TheStunRaisesNoDeathAndBringsTheFacadeBack) {
    Start(hitter->GetHit("stunned", false, 5.0f));
    EXPECT_TRUE(facade->Disabled());
    EXPECT_TRUE(animator->GetBool("stunned"));
    // The two waits are checked apart: 5.1 s is just past the bool's 5 s, and 3.0 s more gives
    // 8.1, just past the AI's return at 8. The clock is not reset afterwards, hence the 8.1 in the
    // last check.
    Seconds(5.1);
    EXPECT_FALSE(animator->GetBool("stunned"));
    EXPECT_TRUE(facade->Disabled()) << "still down for the 3 s after the bool";
    Seconds(3.0);
    EXPECT_EQ(facadeCalls, (Lines{"Disabled", "StopWalking", "Enabled", "StartWalking"}));

    timeline.clear();
    facade->disabled = true;
    Start(hitter->GetHit("stunned", false, 5.0f));
    EXPECT_EQ(timeline, (Lines{"8.1 done"})) << "a stun on a disabled enemy does nothing";
}

TEST_F(HitterTest, NoHitLandsOnADeadEnemyOrWhileThePlayerIsDead) {
    const std::vector<std::function<Engine::Task<>()>> hits = {
        [&] { return hitter->GetDeadlyHit("Fall", nullptr, true, 10.0f); },
        [&] { return hitter->GetDeadlyHit("Hit", "Stand", true, 10.0f, -1.0f); },
        [&] { return hitter->GetDeadlyHit(true, std::string(), 10.0f); },
        [&] { return hitter->GetDeadlyHit(std::string("electro"), true, 10.0f); },
        [&] { return hitter->GetHit("stunned", true, 10.0f); },
        [&] {
            // HitExplode returns no task, so a finished one is given in its place and Start adds a
            // "done" for it as for the other five.
            hitter->HitExplode();
            return Engine::CompletedTask();
        },
    };
    for (bool enemyDead : {true, false}) {
        SCOPED_TRACE(enemyDead ? "the enemy is dead" : "the player is dead");
        life->Init(Engine::CancellationToken::None());
        player->alive = true;
        if (enemyDead) {
            life->Die(false);
        } else {
            player->alive = false;
        }
        // Cleared after the kill, since Die writes a "dead" line of its own that would upset the
        // count of one "done" per hit.
        timeline.clear();
        for (const auto& hit : hits) {
            Start(hit());
        }
        EXPECT_EQ(timeline.size(), hits.size()) << "each call ends at once";
        // The 20 s would bring out a step that a refused hit had left waiting. facadeCalls is not
        // cleared between the two passes, so it has to stay empty through both.
        Seconds(20.0);
        for (const std::string& line : timeline) {
            EXPECT_TRUE(line.ends_with(" done")) << "nothing raised: " << line;
        }
        EXPECT_TRUE(facadeCalls.empty());
    }
}

TEST_F(HitterTest, ThePlayersDeathDuringTheDeadTimeLeavesTheEnemyDead) {
    struct Case {
        const char* name;
        std::function<Engine::Task<>()> hit;
    };
    const std::vector<Case> cases = {
        {"a ragdoll after a hit animation",
         [&] { return hitter->GetDeadlyHit(true, std::string("Hit"), 10.0f); }},
        {"an animator bool", [&] { return hitter->GetDeadlyHit(std::string("electro"), true, 10.0f); }},
        {"a dead state", [&] { return hitter->GetDeadlyHit("Fall", nullptr, false, 10.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        life->Init(Engine::CancellationToken::None());
        player->alive = true;
        animator->SetEnabled(true);
        timeline.clear();
        // The clock goes back to zero so that each case ends on the same stamp, 5.0; a case runs
        // for 25 s in all.
        world.clock.time = 0.0;
        Start(c.hit());
        Seconds(5.0);
        // By 5 s even the slowest fall, 2 s for the bool, is over, so the player dies within the
        // enemy's dead time in all three cases.
        KillPlayer();
        Seconds(20.0);
        EXPECT_FALSE(life->IsAlive());
        EXPECT_EQ(timeline.back(), "5.0 done") << "the sequence stops after the death step";
        EXPECT_FALSE(animator->GetBool("electro"));
        for (const std::string& line : timeline) {
            EXPECT_EQ(line.find("AI on"), std::string::npos) << line;
        }
    }
}

TEST_F(HitterTest, AReturnWhileATemporaryDisableRunsOnlyTellsSo) {
    life->Die(false);
    facade->disabled = true;
    // Refused while the facade is disabled: the task ends at once, the enemy stays dead and the
    // log tells why. The log keeps growing, so the check that "2 back from dead" is missing has to
    // stand before the second call.
    Start(death->BackFromDeath(true, true, facade, life, disabler));
    Seconds(1.0);
    EXPECT_FALSE(life->IsAlive());
    EXPECT_EQ(timeline, (Lines{"0.0 dead", "0.0 done"}));
    EXPECT_TRUE(log.Contains("OPS enemyAnimator.Disabled"));
    EXPECT_FALSE(log.Contains("2 back from dead"));

    facade->disabled = false;
    Start(death->BackFromDeath(true, true, facade, life, disabler));
    EXPECT_TRUE(log.Contains("2 back from dead"));
    EXPECT_TRUE(life->IsAlive());
}

TEST_F(HitterTest, AnExplosionKillsForGoodAndAStunUnderwayDoesNotBringTheEnemyBack) {
    auto& walker = enemy->AddComponent<IA::Testing::FakeEnemyWalker>();
    Lines walkerCalls;
    walker.calls = &walkerCalls;
    facade->walker = &walker;
    auto blown = Clip("Blown", 1.0f);
    hitter->killedClip = blown;

    Start(hitter->GetHit("stunned", false, 5.0f));
    Seconds(2.0);
    // At 2 s the stun still has its AI step waiting at 8.0. The death must hold back that step,
    // but not the one that enables the facade.
    hitter->HitExplode();
    EXPECT_FALSE(life->IsAlive());
    EXPECT_FALSE(animator->GetBool("isAlive"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Blown");
    EXPECT_EQ(walkerCalls, (Lines{"OnDie"}));

    Seconds(100.0);
    EXPECT_FALSE(life->IsAlive()) << "no dead time, no return";
    for (const std::string& line : timeline) {
        EXPECT_EQ(line.find("AI on"), std::string::npos) << line;
        EXPECT_EQ(line.find("alive"), std::string::npos) << line;
    }
    EXPECT_FALSE(facade->Disabled()) << "the stun still gives the facade back";
}

TEST_F(HitterTest, AStunCutByThePlayersDeathFreesTheFacadeWithoutWakingTheAI) {
    Start(hitter->GetHit("stunned", false, 5.0f));
    Seconds(2.0);
    // Only the flag is set, not KillPlayer as above. The stun still runs out its 5 + 3 s and ends
    // at 8.0; what is dropped is the step that would turn the AI on.
    player->alive = false;
    Seconds(10.0);
    EXPECT_FALSE(facade->Disabled()) << "or the next day's enemy could never walk";
    EXPECT_EQ(timeline, (Lines{"0.0 AI off", "8.0 done"}));
}

// The waits without a token end with the enemy: a death manager on another object skips the parts that
// went, and the hitter's own sequence never resumes.
TEST_F(HitterTest, AnEnemyDestroyedMidHitIsNeverTouchedAgain) {
    // On an object of its own the manager outlives the enemy, and its 2 s wait for the fall is
    // still running when the enemy goes at 1 s. No "dead" and not even a "done" may follow.
    auto& shared = Object("Deaths").AddComponent<Abilities::EnemyDeathManager>();
    shared.timeAdapter = &time;
    hitter->enemyDeath = &shared;
    Start(hitter->GetDeadlyHit(std::string("electro"), true, 10.0f));
    Seconds(1.0);
    world.DestroyImmediate(*enemy);
    Seconds(20.0);
    EXPECT_EQ(timeline, (Lines{"0.0 deadly hit 10", "0.0 AI off"}));
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
