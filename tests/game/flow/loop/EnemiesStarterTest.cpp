/*
 * Drives an EnemiesStarter with fake enemies and a fake player, and reads the outcome from one
 * journal into which they all write. AddEnemy fills the starter's list, StartAll starts it and
 * runs one frame, and the tests then raise kills, accidents, cutscenes or a cancellation by hand.
 * The order of the journal's lines is what most checks compare, so several tests empty it after
 * the start to look at the later steps alone.
 */
#include "game/flow/loop/EnemiesStarter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/cutscenes/interface/DisableOnCutscenes.h"
#include "tests/game/flow/loop/LoopFakes.h"

namespace Zundrel::Game {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
using IA::Enemy::Behaviour::State;

class EnemiesStarterTest : public ::testing::Test {
protected:
    // The handler on OnPlayerIsDead writes "Dead", so the end of a day shows up in the journal in
    // order with the enemies' own lines.
    EnemiesStarterTest() {
        player = &world.CreateObject("Player").AddComponent<FakePlayer>();
        player->journal = &journal;
        starter = &world.CreateObject("Starter").AddComponent<EnemiesStarter>();
        starter->player = player;
        starter->OnPlayerIsDead().Add([this] { journal.Note("Dead"); });
    }
    // The starter's list follows the order of these calls. The DisableOnCutscenes component is
    // what marks an enemy to be hidden; one without it, such as "Guard" below, is neither stopped
    // nor restarted around a cutscene.
    FakeEnemy& AddEnemy(const std::string& name, bool hiddenInCutscenes = false) {
        Engine::SceneObject& object = world.CreateObject(name);
        auto& enemy = object.AddComponent<FakeEnemy>();
        enemy.journal = &journal;
        if (hiddenInCutscenes) {
            object.AddComponent<Cutscenes::DisableOnCutscenes>();
        }
        starter->enemiesAIsObjects.emplace_back(&object);
        return enemy;
    }
    // The task is let go, so a start held by a gate is still pending when this returns. Each call
    // passes a token of the same source.
    void StartAll() {
        starter->StartEnemies(source.Token()).Forget();
        loop.Step(0.05f);
    }

    Engine::CaptureSink log;
    Journal journal;
    Engine::CancellationTokenSource source;
    // Declared after the journal and the token source, so the world and its components are
    // destroyed first and their journal pointers stay valid until then.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    FakePlayer* player = nullptr;
    EnemiesStarter* starter = nullptr;
};

TEST_F(EnemiesStarterTest, EnemiesStartInListOrderAndInactiveOnesAreLeftAlone) {
    AddEnemy("A");
    FakeEnemy& b = AddEnemy("B");
    AddEnemy("C");
    b.gameObject().SetActive(false);
    StartAll();
    starter->StopEnemies();
    EXPECT_EQ(journal.lines, (Lines{"A.StartAI", "C.StartAI", "A.StopAI", "C.StopAI"}));
}

TEST_F(EnemiesStarterTest, AStarterGoneWhileAnEnemyStartsStartsNoFurtherEnemyAndHearsNoKill) {
    FakeEnemy& a = AddEnemy("A");
    FakeEnemy& b = AddEnemy("B");
    // The gate holds the starter inside A's start. The starter is destroyed and a frame passes
    // before the gate opens, so B's turn would come only after the starter is gone.
    a.startGate.emplace();
    StartAll();
    world.Destroy(starter->gameObject());
    loop.Step(0.05f);
    a.startGate->TrySetResult();
    loop.Step(0.05f);
    a.OnPlayerIsDead().Invoke();
    b.OnPlayerIsDead().Invoke();
    EXPECT_EQ(journal.lines, (Lines{"A.StartAI"}));
}

TEST_F(EnemiesStarterTest, AKillStopsEveryEnemyAtItsBeginAndEndsTheDayAtItsEnd) {
    FakeEnemy& a = AddEnemy("A");
    AddEnemy("B");
    StartAll();
    journal.lines.clear();
    a.BeginKill();
    EXPECT_EQ(journal.lines, (Lines{"A.StopAI", "B.StopAI"}));
    a.EndKill();
    EXPECT_EQ(journal.lines, (Lines{"A.StopAI", "B.StopAI", "A.BeginAbility", "B.BeginAbility", "Dead"}));
}

TEST_F(EnemiesStarterTest, AnAccidentStopsTheEnemiesAndEndsTheDayOnce) {
    AddEnemy("A");
    StartAll();
    player->DieByAccident();
    player->DieByAccident();
    EXPECT_EQ(journal.Count("Dead"), 1) << "the accident handler is removed with the enemies' stop";
}

TEST_F(EnemiesStarterTest, AKillAfterADayEndedByAccidentEndsTheNextDayOnce) {
    FakeEnemy& a = AddEnemy("A");
    StartAll();
    player->DieByAccident();
    // The second day subscribes again on the same enemies. A handler left over from the day the
    // accident ended would make the kill count "Dead" twice.
    StartAll();
    journal.lines.clear();
    a.BeginKill();
    a.EndKill();
    EXPECT_EQ(journal.Count("Dead"), 1);
}

TEST_F(EnemiesStarterTest, AnEnemyWithoutAnAIIsReportedAndSkipped) {
    starter->enemiesAIsObjects.emplace_back(&world.CreateObject("Crate"));
    AddEnemy("A");
    StartAll();
    EXPECT_EQ(journal.lines, (Lines{"A.StartAI"}));
    EXPECT_TRUE(log.Contains("enemy 'Crate' in field 'enemiesAIsObjects' has no IAI component"));
}

TEST_F(EnemiesStarterTest, AfterACutsceneTheHiddenEnemiesResumeWhereTheyStood) {
    AddEnemy("Guard");
    FakeEnemy& marked = AddEnemy("Marked", true);
    FakeEnemy& dead = AddEnemy("Dead", true);
    // The state is set before the hide, which records it; the expected "StartAI(4)" below is this
    // state's number as FakeEnemy prints it.
    marked.state = State::LookForPlayer;
    StartAll();
    journal.lines.clear();

    starter->HideEnemiesOnCutscene();
    EXPECT_FALSE(marked.gameObject().activeSelf());
    EXPECT_FALSE(dead.gameObject().activeSelf());
    // Killed only after it was hidden, so it was recorded as a living enemy and its life has to be
    // looked at again on the way back.
    dead.alive = false;
    starter->ShowEnemiesAfterCutscene(false).Forget();
    loop.Step(0.05f);

    EXPECT_TRUE(marked.gameObject().activeSelf());
    EXPECT_TRUE(dead.gameObject().activeSelf()) << "a dead enemy comes back but does not resume";
    // The marked enemies stand after an unmarked one: each is matched to its own record.
    EXPECT_EQ(journal.lines, (Lines{"Marked.StopAI", "Dead.StopAI", "Marked.StartAI(4)"}));
}

TEST_F(EnemiesStarterTest, ARestartAfterACutsceneStartsTheHiddenEnemiesAfreshAndASecondHideForgetsTheFirst) {
    AddEnemy("Guard");
    AddEnemy("Marked", true);
    StartAll();
    journal.lines.clear();
    starter->HideEnemiesOnCutscene();
    starter->ShowEnemiesAfterCutscene(true).Forget();
    loop.Step(0.05f);
    // "StartAI" without brackets is the plain start, unlike "StartAI(4)", which resumes from a
    // recorded position.
    EXPECT_EQ(journal.lines, (Lines{"Marked.StopAI", "Marked.StartAI"}));

    journal.lines.clear();
    starter->HideEnemiesOnCutscene();
    starter->HideEnemiesOnCutscene();
    starter->ShowEnemiesAfterCutscene(true).Forget();
    loop.Step(0.05f);
    EXPECT_EQ(journal.lines, (Lines{"Marked.StopAI"})) << "the second hide found nobody active to record";
}

TEST_F(EnemiesStarterTest, ACancelledStartTokenReactivatesButDoesNotStart) {
    FakeEnemy& marked = AddEnemy("Marked", true);
    StartAll();
    starter->HideEnemiesOnCutscene();
    // The show call below is given no token, yet cancelling the one passed to StartEnemies holds
    // the restart back.
    source.Cancel();
    journal.lines.clear();
    starter->ShowEnemiesAfterCutscene(true).Forget();
    loop.Step(0.05f);
    EXPECT_TRUE(marked.gameObject().activeSelf());
    EXPECT_EQ(journal.lines, Lines{});
}

}  // namespace
}  // namespace Zundrel::Game
