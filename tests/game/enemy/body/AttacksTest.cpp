/*
 * Tests how an enemy gets hold of the player: the catcher that finds him within reach, the killer
 * with its attack animations, and the stun that knocks him down. The three fixtures build on each
 * other, the first placing guard, player and physics, the second adding sight, animator and
 * killer, the third the stunner. Kills and stuns run as forgotten tasks that add a closing line
 * when done, so a test lets time pass and looks at which lines have come and in what order.
 * Components are wired by hand and the starts run before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/settings/Settings.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "game/enemy/body/attacks/EnemyPlayerCatcher.h"
#include "game/enemy/body/attacks/EnemyPlayerKiller.h"
#include "game/flow/loop/EnemiesStarter.h"
#include "game/player/interface/IItemsSelector.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/FakePlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using Testing::Lines;

// What enemies catch of the player: a collider to hit, a check point and the feet.
class CatchTarget final : public Engine::Component, public ITarget {
public:
    bool visible = true;
    bool alive = true;
    int mask = 0;
    Engine::Collider* collider = nullptr;
    Engine::Transform* check = nullptr;
    Engine::Transform* feet = nullptr;
    Engine::Event<> onBeCatched;

    Engine::Event<>& OnBeCatched() override { return onBeCatched; }
    bool IsVisible() const override { return visible; }
    void SetIsVisible(bool value) override { visible = value; }
    bool Alive() const override { return alive; }
    int MaskedToEnemiesWithLevel() const override { return mask; }
    void SetMaskedToEnemiesWithLevel(int value) override { mask = value; }
    // Of all the conditions for a catch this fake judges just whether the player lives; the
    // positions and layers passed in are ignored.
    bool CanBeCatched(Engine::Transform&, Engine::Transform&, Engine::Transform&, uint32_t) override {
        return alive;
    }
    void OnCatch(Engine::Transform&) override {}
    void OnHit() override {}
    void FinishCatch() override {}
    Engine::Transform* CheckPosition() const override { return check; }
    Engine::Transform* FeetPosition() const override { return feet; }
    Engine::Collider* Collider() const override { return collider; }
};

class FakeSelector final : public Player::IItemsSelector {
public:
    Lines* lines = nullptr;
    Engine::RaycastHit hit;
    Engine::Event<> selected, unselected;
    Interaction::ISelectable* ItemSelected() const override { return nullptr; }
    const Engine::RaycastHit& LastHit() const override { return hit; }
    Engine::Event<>& OnItemSelected() override { return selected; }
    Engine::Event<>& OnItemUnselected() override { return unselected; }
    void UnselectItem() override {}
    void Begin() override {}
    // The one call of the selector that is noted, as it shows when the player loses his hold on
    // items during a kill or stun.
    void Stop() override { lines->push_back("selector stopped"); }
    void SelectItem(Interaction::ISelectable*) override {}
};

// An AI that only notes its starts and stops, for the enemies starter.
class NotingAI final : public Engine::Component, public IAI {
public:
    Lines* lines = nullptr;
    Engine::Event<IAI*, Engine::Vector3> seen;
    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen; }
    Engine::Vector3 Position() const override { return transform().position(); }
    bool SeePlayer() const override { return false; }
    IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> StartAI(IEnemyStatePosition*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    // The object's name is part of the line, so a test sees which enemy was stopped and in what
    // order.
    void StopAI() override { lines->push_back(gameObject().name + " stopped"); }
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}
};

// A guard at the origin facing +x, with feet, eyes at 1.7 m and a kill spot; the player's body stands
// `distance` metres away (its capsule's centre 1 m up, its check point at the eyes' height).
class AttacksTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    AttacksTest() {
        // Physics is hooked into the loop before any collider exists, so the frames the tests run
        // also bring it up to date.
        physics.Install(loop);
        guard = &Object("Guard");
        feet = &Object("Feet", guard);
        eyes = &Object("Eyes", guard);
        eyes->transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
        kill = &Object("KillPosition", guard);

        body = &Object("PlayerBody");
        controller = &body->AddComponent<Engine::CharacterController>();
        target = &body->AddComponent<CatchTarget>();
        target->collider = controller;
        target->check = &Object("Check", body).transform();
        // Added to the body's centre at 1 m this puts the check point at 1.7 m, level with the
        // guard's eyes. The feet below, 1 m under the centre, come out at 0.
        target->check->SetLocalPosition({0.0f, 0.7f, 0.0f});
        target->feet = &Object("PlayerFeet", body).transform();
        target->feet->SetLocalPosition({0.0f, -1.0f, 0.0f});
        movement.controller = controller;
        selector.lines = &lines;
        camera.cameraTransform = &Object("Camera").transform();
        player->playerMovement = &movement;
        player->target = target;
        player->itemsSelector = &selector;
        player->playerCamera = &camera;
        PlacePlayer(0.9f);
    }

    // Check point and feet are children of the body and move along, so a test that wants the check
    // point elsewhere has to set it after this call.
    void PlacePlayer(float distance) { body->transform().SetPosition({distance, 1.0f, 0.0f}); }

    // Puts a catcher on the guard and runs one frame with it. A caller subscribes after that, so a
    // catch in this first frame is not counted.
    EnemyPlayerCatcher& Catcher() {
        auto& catcher = guard->AddComponent<EnemyPlayerCatcher>();
        catcher.layersToCheck = 1u;
        catcher.enemyEyes = eyes;
        catcher.enemyFeet = feet;
        catcher.player = player;
        catcher.settings = &settings;
        world.RunStarts();
        Frames(1);
        return catcher;
    }

    Engine::PhysicsWorld physics{world};
    Zundrel::Data::Settings settings;
    Player::Testing::FakePlayerMovement movement;
    Player::Testing::FakePlayerCamera camera;
    FakeSelector selector;
    Engine::SceneObject* guard = nullptr;
    Engine::SceneObject* feet = nullptr;
    Engine::SceneObject* eyes = nullptr;
    Engine::SceneObject* kill = nullptr;
    Engine::SceneObject* body = nullptr;
    Engine::CharacterController* controller = nullptr;
    CatchTarget* target = nullptr;
};

TEST_F(AttacksTest, TheCatcherCatchesOnlyAVisibleUnmaskedPlayerStrictlyWithinReachAndInTheOpen) {
    struct Case {
        const char* name;
        std::function<void(EnemyPlayerCatcher&)> setUp;
        bool caught;
    };
    // Each case changes one thing about a player standing 0.9 m away in plain reach, so a
    // different result can be put down to that change.
    const std::vector<Case> cases = {
        {"within reach", [](EnemyPlayerCatcher&) {}, true},
        {"exactly at reach", [this](EnemyPlayerCatcher&) { PlacePlayer(1.0f); }, false},
        {"eyes within reach only",
         [this](EnemyPlayerCatcher&) {
             // Now 1.05 m separate the bodies, beyond reach, while the check point is 0.8 m from
             // the guard's eyes at the same height. One of the two within reach is enough.
             PlacePlayer(1.05f);
             target->check->SetPosition({0.8f, 1.7f, 0.0f});
         },
         true},
        {"masked at the catcher's level", [this](EnemyPlayerCatcher&) { target->mask = 1; }, false},
        {"hidden", [this](EnemyPlayerCatcher&) { target->visible = false; }, false},
        {"not catchable now", [this](EnemyPlayerCatcher&) { player->canBeCatched = false; }, false},
        {"behind a wall",
         [this](EnemyPlayerCatcher&) {
             Engine::SceneObject& wall = Object("Wall");
             // The wall is 0.1 m thick around x = 0.3, between the guard at 0 and the player at
             // 0.9, and tall enough to cut rays at feet and eye height alike.
             wall.transform().SetPosition({0.3f, 1.0f, 0.0f});
             wall.AddComponent<Engine::BoxCollider>().size = {0.1f, 3.0f, 3.0f};
         },
         false},
        {"after DisableAbility", [](EnemyPlayerCatcher& c) { c.DisableAbility(); }, false},
        {"stopped", [](EnemyPlayerCatcher& c) { c.StopAbility(); }, false},
        {"stopped and begun",
         [](EnemyPlayerCatcher& c) {
             c.StopAbility();
             c.BeginAbility();
         },
         true},
        {"Ghost, never stopped",
         [this](EnemyPlayerCatcher&) { settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Ghost); },
         true},
        {"Ghost, stopped and begun",
         [this](EnemyPlayerCatcher& c) {
             settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Ghost);
             c.StopAbility();
             c.BeginAbility();
         },
         false},
        // A beam at the height the ray takes from the body's height, above the one from the guard's feet.
        {"crouched under a low object",
         [this](EnemyPlayerCatcher&) {
             // Both flags are needed: a crouching player who could stand up is treated
             // differently, as the next case shows with the very same beam.
             player->standing = false;
             player->roomToStand = false;
             Engine::SceneObject& beam = Object("Beam");
             // The beam spans heights 1.25 to 1.45 m halfway to the player, so a ray has to pass
             // through that band to be blocked.
             beam.transform().SetPosition({0.45f, 1.35f, 0.0f});
             beam.AddComponent<Engine::BoxCollider>().size = {0.1f, 0.2f, 3.0f};
         },
         false},
        {"crouched with room to stand",
         [this](EnemyPlayerCatcher&) {
             player->standing = false;
             Engine::SceneObject& beam = Object("Beam");
             beam.transform().SetPosition({0.45f, 1.35f, 0.0f});
             beam.AddComponent<Engine::BoxCollider>().size = {0.1f, 0.2f, 3.0f};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before may have left. Walls and beams are found by name, so an
        // obstacle under a new name has to be added to this list.
        for (const char* name : {"Wall", "Beam"}) {
            if (Engine::SceneObject* old = world.FindObjectByName(name)) {
                world.DestroyImmediate(*old);
            }
        }
        // The body is placed before the check point's local offset is put back, since one case has
        // moved that point by itself.
        PlacePlayer(0.9f);
        target->check->SetLocalPosition({0.0f, 0.7f, 0.0f});
        target->mask = 0;
        target->visible = true;
        player->canBeCatched = true;
        player->standing = true;
        player->roomToStand = true;
        // Has to come before the new catcher is made, as the catcher may take the mode in when it
        // starts.
        settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Medium);
        // No frame may run between the end of a case and this line: the old catcher's subscriber
        // still refers to a list that is gone.
        if (auto* old = guard->GetComponent<EnemyPlayerCatcher>()) {
            world.DestroyImmediate(*old);
        }
        EnemyPlayerCatcher& catcher = Catcher();
        std::vector<Engine::Transform*> catches;
        // The transform reported is that of the child object "KillPosition", which the helper
        // above does not hand to the catcher.
        catcher.OnCatchTarget().Add([&](Engine::Transform* at) { catches.push_back(at); });
        c.setUp(catcher);
        Frames(2);
        if (c.caught) {
            // Two frames give two catches. A catch does not switch the catcher off, so it goes on
            // reporting until it is stopped or the player is out of reach.
            EXPECT_EQ(catches, (std::vector<Engine::Transform*>{&kill->transform(), &kill->transform()}))
                << "once per frame, at the kill spot";
        } else {
            EXPECT_TRUE(catches.empty());
        }
    }
}

// The guard's kill: sight, killer, hitter on a real animator, and the enemies starter around it.
class KillTest : public AttacksTest {
protected:
    KillTest() {
        sight = &guard->AddComponent<IA::Testing::FakeSight>();
        sight->eyes = &eyes->transform();
        sight->target = target;
        animator = &guard->AddComponent<Engine::Animator>();
        animator->runtimeAnimatorController = Testing::EnemyController();
        facade = &Facade(*guard);
        facade->animator = animator;
        hitter = &guard->AddComponent<EnemyPlayerHitter>();
        // The hitter is given the guard object, not the facade component on it.
        hitter->enemyAnimatorAbility = guard;
        hitter->player = player;
        hitter->timeAdapter = &time;
        killer = &guard->AddComponent<EnemyPlayerKiller>();
        killer->enemyPlayerHitter = hitter;
        // Calls on the player go into the same list as those on the guard, so their order relative
        // to each other can be checked.
        player->onCall = [this](const std::string& action) { lines.push_back("player " + action); };
        world.RunStarts();
        Frames(1);
        // Played after the starts and one frame, so a test that finds another state knows that the
        // kill has changed it.
        animator->Play("Idle");
    }

    // Runs a kill and notes its end.
    void RunKill() {
        // Nothing is captured, because the kill outlasts this statement and the lambda object does
        // not; killer and lines are passed by reference and belong to the fixture's world.
        [](EnemyPlayerKiller& k, Lines& l) -> Engine::Task<> {
            co_await k.Kill(nullptr, {}, Engine::CancellationToken::None());
            l.push_back("kill ended");
        }(*killer, lines)
                                                  .Forget();
    }

    IA::Testing::FakeSight* sight = nullptr;
    Engine::Animator* animator = nullptr;
    Testing::FakeEnemyAnimator* facade = nullptr;
    EnemyPlayerHitter* hitter = nullptr;
    EnemyPlayerKiller* killer = nullptr;
};

TEST_F(KillTest, AKillStopsEveryEnemyBeforeTheAttackAndEndsTheDayAfterTheAttacksLength) {
    auto& ai = guard->AddComponent<NotingAI>();
    ai.lines = &lines;
    auto& other = Object("Other").AddComponent<NotingAI>();
    other.lines = &lines;
    auto& starter = Object("Starter").AddComponent<EnemiesStarter>();
    starter.enemiesAIsObjects = {guard, &other.gameObject()};
    starter.player = player;
    starter.OnPlayerIsDead().Add([this] { lines.push_back("day over"); });
    // Subscribed before the starter begins, so this line is noted ahead of the stops. "Idle" in it
    // shows that the event is raised before the attack state is entered.
    killer->OnKillPlayerBegin().Add([this] {
        lines.push_back("kill begins, attacking: " +
                        std::string(animator->GetCurrentAnimatorStateInfo(0).name));
    });
    world.RunStarts();
    // The starter has to be running before the kill, for it is what turns the kill's events into
    // stopped enemies and the end of the day.
    starter.StartEnemies(Engine::CancellationToken::None()).Forget();
    // The camera is put well above the guard to show that height is left out of the turn. Looking
    // straight at it, the forward's x would be 3 / √34, about 0.51, and not 1.
    camera.cameraTransform->SetPosition({3.0f, 5.0f, 0.0f});

    RunKill();
    EXPECT_EQ(lines, (Lines{"kill begins, attacking: Idle", "Guard stopped", "Other stopped",
                            "selector stopped", "player JumpScare"}));
    EXPECT_FALSE(player->canMove);
    EXPECT_FALSE(player->canLook);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_NEAR(guard->transform().forward().x, 1.0f, 1e-4f) << "turned to the camera, level";
    EXPECT_EQ(killer->LastTargetKilled(), target);

    // Checked 0.1 s before the end of the 2 s attack and again 0.2 s after it, so the day can
    // neither end early nor hang.
    Seconds(1.9);
    EXPECT_EQ(lines.back(), "player JumpScare") << "the 2 s attack is still playing";
    Seconds(0.3);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"day over", "kill ended"}));
}

// Each pose leads to its own state, and the states last 2, 3, 4 and 5 s, so the time the kill
// takes also tells which one was played.
TEST_F(KillTest, TheAttackStateFollowsThePoseAndOnlyThePlayersKillEndsTheDay) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* state;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"standing", [] {}, "Attack", 2.0},
        {"crouching enemy", [this] { animator->SetBool("crouch", true); }, "CrouchAttack", 3.0},
        {"player stuck under something",
         [this] {
             player->standing = false;
             player->roomToStand = false;
         },
         "DownAttack", 4.0},
        {"player crouching with room", [this] { player->standing = false; }, "Attack", 2.0},
        {"climbing enemy", [this] { animator->SetBool("climb", true); }, "AttackClimbing", 5.0},
    };
    int ends = 0;
    killer->OnPlayerIsDead().Add([&] { ++ends; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The animator keeps its flags between cases, so they are cleared and Idle is played
        // before the case sets its own pose.
        animator->SetBool("crouch", false);
        animator->SetBool("climb", false);
        animator->Play("Idle");
        player->standing = true;
        player->roomToStand = true;
        c.setUp();
        lines.clear();
        RunKill();
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.state);
        // The kill must still be running 0.2 s before the state's length is up and be over 0.2 s
        // after it.
        Seconds(c.seconds - 0.2);
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), "kill ended") == lines.end());
        Seconds(0.4);
        EXPECT_EQ(lines.back(), "kill ended");
    }
    // One end of the day for each of the five cases.
    EXPECT_EQ(ends, 5);
    // The lines are cleared at the start of each case, so this looks at the last case alone. The
    // climbing one has to stay at the end of the list.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "StopClimbing"), 1) << "the climber leaves its climb";

    // A hunted character is attacked, but no day ends.
    CatchTarget& hunted = body->AddComponent<CatchTarget>();
    // The sight now gives a target that is not the one the player holds, and that difference is
    // what keeps the day going.
    sight->target = &hunted;
    animator->SetBool("climb", false);
    RunKill();
    Seconds(2.2);
    EXPECT_EQ(ends, 5);
    EXPECT_EQ(lines.back(), "kill ended");

    sight->target = nullptr;
    RunKill();
    EXPECT_EQ(lines.back(), "kill ended") << "no target: the kill ends at once";
    // The last target is overwritten even by a kill that finds nobody, so it does not keep the one
    // from the kill before.
    EXPECT_EQ(killer->LastTargetKilled(), nullptr);
}

// The catcher still reaches the body of a player it has killed until the next day; that is no new kill.
TEST_F(KillTest, ADeadPlayerIsNotKilledAgain) {
    int begins = 0;
    int deaths = 0;
    killer->OnKillPlayerBegin().Add([&] { ++begins; });
    killer->OnPlayerIsDead().Add([&] { ++deaths; });
    // The sight still gives the dead player as its target, so it is the killer that turns him
    // down, before it raises its first event or touches the animator.
    target->alive = false;
    RunKill();
    EXPECT_EQ(lines, (Lines{"kill ended"})) << "at once, with no attack";
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// The stun: a wind-up of 350 ms, the player knocked down within 2.8 m, then the enemy's own disable.
class StunTest : public KillTest {
protected:
    StunTest() {
        life = &guard->AddComponent<KillableEnemy>();
        stuner = &guard->AddComponent<EnemyPlayerStuner>();
        stuner->enemyAnimatorAbility = guard;
        // No disabler is set here, so a stun in this fixture is over right after the wind-up; a
        // test that wants the enemy taken out adds one.
        stuner->killableEnemy = life;
        stuner->player = player;
        stuner->timeAdapter = &time;
        stuner->OnStun().Add([this] { lines.push_back("stun"); });
        // With the spot level with the body's centre, the distance between them equals the x a
        // test chooses. From the ground, a player at 2.79 m would be √(2.79² + 1), about 2.96 m
        // away and out of reach.
        kill->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});  // at the body's height
        world.RunStarts();
    }
    // The token is passed by value and kept by the coroutine, so a caller's temporary may go while
    // the stun is running.
    void RunStun(Engine::CancellationToken token = {}) {
        [](EnemyPlayerStuner& s, Engine::Transform* at, Engine::CancellationToken t,
           Lines& l) -> Engine::Task<> {
            co_await s.StunPlayer(at, t);
            l.push_back("stun ended");
        }(*stuner, &kill->transform(), token, lines)
                            .Forget();
    }

    KillableEnemy* life = nullptr;
    EnemyPlayerStuner* stuner = nullptr;
};

TEST_F(StunTest, ThePlayerIsStunnedOnlyWithinReachAfterTheWindUpAndASecondStunWaits) {
    struct Case {
        float at;
        bool stunned;
    };
    // The two distances lie on either side of the limit: 2.8 m itself is already out of reach.
    for (const Case& c : {Case{2.79f, true}, Case{2.8f, false}}) {
        SCOPED_TRACE(c.at);
        // He is near when the stun begins and is moved during the wind-up, so the result shows
        // that the distance is taken at its end.
        PlacePlayer(0.5f);
        lines.clear();
        RunStun();
        EXPECT_TRUE(facade->interacting);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack") << "the catch animation";
        RunStun();  // refused while the first runs
        body->transform().SetPosition({c.at, 1.0f, 0.0f});
        // The wind-up takes 0.35 s: nothing may have happened to the player at 0.3 s, and it is
        // over at 0.5 s.
        Seconds(0.3);
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), "player Stun") == lines.end());
        Seconds(0.2);
        // The first "stun ended" belongs to the refused second call, which returns at once; the
        // last one closes the stun that ran.
        const Lines stunned{"StopWalking", "stun ended",  "selector stopped",
                            "stun",        "player Stun", "stun ended"};
        const Lines missed{"StopWalking", "stun ended", "stun ended"};
        EXPECT_EQ(lines, c.stunned ? stunned : missed);
        // Both marks are cleared after a miss as well, or the next case's stun would be refused.
        EXPECT_FALSE(facade->interacting);
        EXPECT_FALSE(stuner->StuningPlayer());
    }
}

TEST_F(StunTest, AMissedStunStillTakesTheEnemyOutForItsDisable) {
    auto& disabler = guard->AddComponent<Abilities::EnemyTemporarilyDisabler>();
    disabler.enemyAnimatorAbility = guard;
    disabler.killableEnemy = life;
    disabler.disableTime = 1.0f;
    disabler.player = player;
    disabler.timeAdapter = &time;
    stuner->enemyTemporarilyDisabler = &disabler;
    // The disabler is added after the fixture ran the starts, so they are run once more for it.
    world.RunStarts();
    // Beyond the 2.8 m, so the player is not knocked down and what follows is the enemy's part
    // alone.
    PlacePlayer(3.5f);
    RunStun();
    Seconds(0.5);
    EXPECT_EQ(player->Count("Stun"), 0);
    EXPECT_TRUE(facade->disabled) << "out of play although the player got away";
    EXPECT_TRUE(stuner->StuningPlayer());
    // Wind-up, disable and the two pauses add up to 0.35 + 1 + 0.2 + 0.3 = 1.85 s, and 2 s have
    // passed after this line.
    Seconds(1.5);  // the 1 s disable, its 200 ms and its 300 ms
    EXPECT_FALSE(stuner->StuningPlayer());
    EXPECT_EQ(lines.back(), "stun ended");
}

// A facade variant with a catch animation of its own.
class BitingFacade final : public Abilities::EnemyAnimatorAbility {
public:
    int bites = 0;
    void PlayCatchAnimation() override { ++bites; }
};

TEST_F(StunTest, TheStunPlaysTheFacadesOwnCatchAnimation) {
    Engine::SceneObject& biter = Object("Biter");
    auto& facadeVariant = biter.AddComponent<BitingFacade>();
    // Set after the fixture has run the starts, so the stunner has to find the facade on the
    // object when the stun runs.
    stuner->enemyAnimatorAbility = &biter;
    world.RunStarts();
    RunStun();
    // Counted right after the call: the animation starts with the wind-up, not at its end.
    EXPECT_EQ(facadeVariant.bites, 1);
    EXPECT_TRUE(facadeVariant.InteractingWithPlayer());
    Seconds(0.5);
    EXPECT_FALSE(facadeVariant.InteractingWithPlayer());
}

TEST_F(StunTest, AStunCutAtItsWindUpLetsTheEnemyStunAgain) {
    Engine::CancellationTokenSource cut;
    RunStun(cut.Token());
    Seconds(0.1);
    cut.Cancel();
    // Together 0.3 s, still short of the 0.35 s wind-up, so the marks checked next were cleared by
    // the cancel and not by a stun running its course.
    Seconds(0.2);
    EXPECT_FALSE(stuner->StuningPlayer());
    EXPECT_FALSE(facade->interacting);
    EXPECT_EQ(player->Count("Stun"), 0);

    RunStun();
    Seconds(0.5);
    // One stun in all: the second run lands, and the cut one, whose time would also be up by now,
    // does not.
    EXPECT_EQ(player->Count("Stun"), 1);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
