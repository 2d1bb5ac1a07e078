/*
 * Checks how an enemy's life dies, waits, comes back and tells others of it. Enemy builds a life
 * whose events write to one list, lines, so their order can be compared; DieFor starts a temporary
 * death and notes in ended when its task finishes, and Lasted turns that into a length. Tests of a
 * wait step the clock to just before and just after the expected end. The later ones cover the
 * advanced life, which gets up before it counts as alive, and the components that act on a death
 * or a return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/enemy/body/life/KilledReactions.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Testing::Lines;

class LifeTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    template <class T = KillableEnemy>
    T& Enemy(const char* name = "Guard") {
        Engine::SceneObject& object = Object(name);
        T& life = object.template AddComponent<T>();
        life.player = player;
        life.timeAdapter = &time;
        life.gameRestarter = &restarter;
        life.cutsceneManager = &cutscenes;
        life.OnBeKilled().Add([this] { lines.push_back("killed"); });
        life.OnBeTemporarilyKilled().Add(
            [this](float s) { lines.push_back("temporarily " + std::to_string(int(s))); });
        life.OnActiveRagdoll().Add([this] { lines.push_back("ragdoll on"); });
        life.OnRestoreRagdoll().Add([this] { lines.push_back("ragdoll off"); });
        life.OnResurrect().Add([this] { lines.push_back("resurrect"); });
        // The starts run last, once the fields and the listeners are in place, so an event raised
        // by a start would be noted too. The lines carry no name: with several enemies in a test
        // their events mix in one list.
        world.RunStarts();
        return life;
    }

    // Starts a temporary death and notes when its task ends.
    void DieFor(KillableEnemy& life, float seconds) {
        ended.reset();
        diedAt = world.clock.time;
        // The lambda captures nothing: it is gone at the end of this statement, while its
        // coroutine may run on for seconds, and captures would be gone with it. The parameters are
        // kept in the coroutine's frame, and what they refer to has to outlive the wait.
        [](KillableEnemy& l, float s, std::optional<double>& at, Engine::World& w) -> Engine::Task<> {
            co_await l.Die(true, s);
            at = w.clock.time;
        }(life, seconds, ended, world)
                                                                                          .Forget();
    }

    // Seconds from the death to the end of its task.
    double Lasted() const { return ended.value_or(-1.0) - diedAt; }

    // Empty while the task waits; Lasted then gives -1 minus diedAt, a negative number that cannot
    // pass for a length. Tests ask has_value before they compare.
    std::optional<double> ended;
    double diedAt = 0.0;
};

TEST_F(LifeTest, ATemporaryDeathRaisesItsEventsDeadAndLastsItsTime) {
    KillableEnemy& life = Enemy();
    life.OnBeKilled().Add([&] { EXPECT_FALSE(life.IsAlive()) << "already dead when the death is told"; });
    DieFor(life, 10.0f);
    EXPECT_EQ(lines, (Lines{"killed", "temporarily 10", "ragdoll on"}));

    // 9.8 s and then 10.2 s frame the 10 s; the tolerance of 0.15 leaves room for a task that
    // resumes on a frame and not at the exact moment.
    Seconds(9.8);
    EXPECT_FALSE(ended.has_value());
    Seconds(0.4);
    ASSERT_TRUE(ended.has_value());
    EXPECT_NEAR(Lasted(), 10.0, 0.15);
    EXPECT_FALSE(life.IsAlive()) << "the end of the wait does not bring it back";
}

TEST_F(LifeTest, ACutsceneBegunDuringTheDeathReplacesTheTimeLeftByItsDuration) {
    Cutscene("Intro", 5.0f);
    Cutscene("Alarm", 8.0f);
    KillableEnemy& life = Enemy();
    DieFor(life, 10.0f);
    Seconds(2.0);
    cutscenes.Begin("Intro");
    Seconds(1.0);
    cutscenes.Begin("Alarm");    // the last one counts
    cutscenes.Begin("Unknown");  // names no cutscene: nothing changes

    // Three seconds have passed, so this goes on to 17.8, just short of 10 + 8 = 18. Had Intro's 5
    // s counted, the wait would have ended at 15; with both added it would last until 23.
    Seconds(17.8 - 3.0);
    EXPECT_FALSE(ended.has_value()) << "dead for the rest of the 10 s, then the cutscene's 8 s";
    Seconds(0.4);
    ASSERT_TRUE(ended.has_value());
    EXPECT_NEAR(Lasted(), 18.0, 0.15);
}

TEST_F(LifeTest, EachInterruptionEndsTheWaitAtOnceAndLeavesTheEnemyDead) {
    const std::vector<std::pair<const char*, std::function<void(KillableEnemy&)>>> cuts = {
        {"end of game", [this](KillableEnemy&) { restarter.EndGame(); }},
        {"player killed", [this](KillableEnemy&) { player->onKilledByEnemy.Invoke(); }},
        {"player's accident", [this](KillableEnemy&) { player->onDeadByAccident.Invoke(); }},
        {"cancel", [](KillableEnemy& l) { l.CancelDie(); }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        // A new enemy for each way, as the last one stays dead in the world. The first three cuts
        // reach it through the shared restarter or player, the fourth through its own CancelDie;
        // the wait has two frames to end.
        KillableEnemy& life = Enemy(name);
        DieFor(life, 10.0f);
        Seconds(2.0);
        cut(life);
        Frames(2);
        ASSERT_TRUE(ended.has_value());
        EXPECT_NEAR(Lasted(), 2.0, 0.25);
        EXPECT_FALSE(life.IsAlive());
    }

    KillableEnemy& restarted = Enemy("Restarted");
    DieFor(restarted, 10.0f);
    Seconds(1.0);
    // Unlike the four cuts above, Init also makes the enemy alive again.
    restarted.Init(Engine::CancellationToken::None());
    Frames(2);
    EXPECT_TRUE(ended.has_value()) << "a new start ends the wait";
    EXPECT_TRUE(restarted.IsAlive());
}

TEST_F(LifeTest, AnEnemyThatCannotBeKilledNeitherDiesNorWaits) {
    KillableEnemy& life = Enemy();
    life.SetCanBeKilled(false);
    // Both forms of Die are refused. The awaited one finishes inside the call, so ended is set
    // although no frame has run.
    DieFor(life, 10.0f);
    life.Die(true);
    EXPECT_TRUE(ended.has_value());
    EXPECT_TRUE(life.IsAlive());
    EXPECT_TRUE(lines.empty());

    life.SetCanBeKilled(true);
    life.Die(false);
    EXPECT_EQ(lines, (Lines{"killed"})) << "a permanent death without ragdoll";
    EXPECT_FALSE(life.IsAlive());
}

TEST_F(LifeTest, BackFromDeadWakesOnlyTheDeadAndTheAdvancedLifeWaitsForTheGetUp) {
    KillableEnemy& living = Enemy("Living");
    living.BackFromDead(true).Forget();
    EXPECT_TRUE(lines.empty());

    living.Die(true);
    lines.clear();
    living.BackFromDead(true).Forget();
    EXPECT_EQ(lines, (Lines{"resurrect", "ragdoll off"}));
    EXPECT_TRUE(living.IsAlive());

    Engine::SceneObject& object = Object("Heavy");
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.runtimeAnimatorController = Testing::EnemyController();
    Facade(object).animator = &animator;
    auto& heavy = object.AddComponent<KillableEnemyAdvanced>();
    heavy.timeAdapter = &time;
    heavy.OnRestoreRagdoll().Add([this] { lines.push_back("ragdoll off"); });
    heavy.OnResurrect().Add([this] { lines.push_back("resurrect"); });
    world.RunStarts();
    Frames(1);
    animator.Play("GetUp");
    heavy.Die(true);
    lines.clear();
    // The order turns round here: the plain life resurrects first and then drops the ragdoll,
    // while this one drops it, gets up for 0.1 + 1.5 = 1.6 s and then resurrects. The checks stand
    // at 1.4 and 1.8 s.
    heavy.BackFromDead(true).Forget();
    EXPECT_EQ(lines, (Lines{"ragdoll off"}));
    Seconds(1.4);  // 0.1 s, then the 1.5 s get-up
    EXPECT_FALSE(heavy.IsAlive());
    Seconds(0.4);
    EXPECT_EQ(lines, (Lines{"ragdoll off", "resurrect"}));
    EXPECT_TRUE(heavy.IsAlive());
    EXPECT_TRUE(log.Contains("va a esperar a que se levante: 1.5"));
}

TEST_F(LifeTest, AnAdvancedLifeDestroyedWhileGettingUpIsNeverResumed) {
    Engine::SceneObject& object = Object("Heavy");
    auto& heavy = object.AddComponent<KillableEnemyAdvanced>();
    heavy.timeAdapter = &time;
    int resurrections = 0;
    heavy.OnResurrect().Add([&] { ++resurrections; });
    world.RunStarts();
    heavy.Die(true);
    heavy.BackFromDead(true).Forget();
    world.DestroyImmediate(object);
    Seconds(1.0);
    EXPECT_EQ(resurrections, 0);
}

TEST_F(LifeTest, DeathReactionsAchieveFailCountAndSwitch) {
    CheckableEvents::CheckableEventsProvider flags;
    KillableEnemy& first = Enemy("First");
    KillableEnemy& second = Enemy("Second");
    Enemy("Third");

    Engine::SceneObject& level = Object("Level");
    auto& achieve = level.AddComponent<AchieveCheckableEventOnKillableEnemyKilled>();
    achieve.killableEnemy = &first;
    achieve.checkableEventName = "GuardDown";
    achieve.checkableEventsProvider = &flags;
    auto& fail = level.AddComponent<FailCheckableEventOnKillableEnemyKilled>();
    fail.killableEnemy = &first;
    fail.checkableEventName = "Unseen";
    fail.failEventJustOnce = true;
    fail.checkableEventsProvider = &flags;
    auto& all = level.AddComponent<AchieveCheckableEventOnEnemiesAreDead>();
    // Four entries, two of which can never die: an object without a life and a null. They still
    // count towards the number of deaths needed, which is the length of the list.
    all.enemies = {&Object("Nobody"), &first.gameObject(), &second.gameObject(), nullptr};
    all.eventToAchieveOnCheatName = "AllDown";
    all.checkableEventsProvider = &flags;
    Engine::SceneObject& halo = Object("Halo");
    auto& toggle = level.AddComponent<SetObjectActiveOnBeKilledAndInverseOnResurrect>();
    toggle.killableEnemy = &second;
    toggle.objectToSetEnable = &halo;
    world.RunStarts();

    int failures = 0;
    flags.GetCheckableEvent("Unseen")->OnFail().Add([&] { ++failures; });
    first.Die(false);
    EXPECT_TRUE(flags.GetCheckableEvent("GuardDown")->Achieved());
    EXPECT_EQ(failures, 0) << "just once: a flag that is not achieved is not failed";
    // Die on a dead enemy raises the death again. First's three deaths make 3 of the 4 needed, and
    // Second's one makes the fourth.
    first.Die(false);
    first.Die(false);
    EXPECT_FALSE(flags.GetCheckableEvent("AllDown")->Achieved()) << "two deaths of four listed entries";
    second.Die(false);
    EXPECT_FALSE(halo.activeSelf());
    EXPECT_TRUE(flags.GetCheckableEvent("AllDown")->Achieved()) << "the same enemy's deaths count again";
    EXPECT_EQ(all.EnemiesKilled(), 4);

    second.BackFromDead(false).Forget();
    EXPECT_TRUE(halo.activeSelf());

    // Once achieved, Unseen can be failed, so the next death counts one failure.
    flags.GetCheckableEvent("Unseen")->Achieve();
    first.Die(false);
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
