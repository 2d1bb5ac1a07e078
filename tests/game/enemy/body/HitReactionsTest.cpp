/*
 * Tests how enemies react to traps, shocks, projectiles, thrown items, walls and explosions, and
 * what messages, sounds and effects go with them. HitReactionsTest puts a reaction on a body whose
 * FakeHitter records the request; the test then ends the hit and checks the reaction's events and
 * whether it accepts another. HitMessagesTest adds a message view and texts on top.
 * TemporaryDisableTest works with the real temporary disabler on Guard and steps the clock
 * instead. Body replaces the fixture's fake pointer, so a reaction must be wired after the Body
 * call it belongs to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/enemy/body/attacks/EnemyTackleAttack.h"
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"
#include "game/enemy/body/reactions/Electrocutables.h"
#include "game/enemy/body/reactions/ElectrocutionCompanions.h"
#include "game/enemy/body/reactions/HitCompanions.h"
#include "game/enemy/body/reactions/HitReactions.h"
#include "game/enemy/body/reactions/MinionNarcolepsyBehaviour.h"
#include "game/enemy/body/reactions/TackleHitWallDisableTemp.h"
#include "game/enemy/body/reactions/Trappables.h"
#include "game/flow/interface/IGameProgressService.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/body/FakeHitter.h"
#include "tests/game/enemy/body/HitFixture.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/hud/FakeGameMessageView.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using namespace HitEnemy;
using Testing::Clip;
using Testing::FakeHitter;
using Testing::Lines;

// Counts how often the catch is stopped, which is how the tests see that a hit interrupted it; the
// other calls do nothing.
class Catcher final : public Engine::Component, public IEnemyPlayerCatcher {
public:
    int stops = 0;
    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return caught_; }
    void DisableAbility() override {}
    void BeginAbility() override {}
    void StopAbility() override { ++stops; }

private:
    Engine::Event<Engine::Transform*> caught_;
};

using FakeCanvas = Zundrel::Testing::FakeCanvasRoot;

// Thrown adds this to an object so that the hit code finds something grabbable on it; without it a
// fast object is ignored.
class Item final : public Engine::Component, public Interaction::Testing::FakeGrabbable {};

class Progress final : public Data::Progression::IGameProgressService {
public:
    Engine::Event<>& OnNewLifeStarts() override { return newLife; }
    Engine::Event<Data::Progression::IGameProgressItem*>& OnStartMission() override { return mission_; }
    Data::Progression::IGameProgressItem* CurrentGame() override { return nullptr; }
    void InitializeGame(Engine::CancellationToken) override {}
    Engine::Task<> OnStartLocation(Scene::Location, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    // Raises the same event that OnNewLifeStarts hands out, so a test starts a new life by calling
    // this.
    void OnStartNewDay() override { newLife.Invoke(); }
    Engine::Event<> newLife;

private:
    Engine::Event<Data::Progression::IGameProgressItem*> mission_;
};

// Reactions on enemies whose hitter only notes its calls.
class HitReactionsTest : public ::testing::Test, protected Testing::HitWorld {
protected:
    // A fresh enemy object with the fake hitter and a catcher.
    Engine::SceneObject& Body(const char* name = "Minion") {
        Engine::SceneObject& body = Object(name);
        // Both pointers move to the newest body. Reactions wired earlier keep the hitter they were
        // given, but Finish and Fail called through fake no longer reach it.
        fake = &body.AddComponent<FakeHitter>();
        catcher = &body.AddComponent<Catcher>();
        return body;
    }
    Engine::Collision Contact(Engine::Collider& other, float speed) const {
        Engine::Collision c;
        c.collider = &other;
        c.relativeVelocity = {0.0f, 0.0f, speed};
        return c;
    }
    Engine::Collider& Thrown(const char* name, bool grabbable) {
        Engine::SceneObject& o = Object(name);
        if (grabbable) {
            o.AddComponent<Item>();
        }
        return o.AddComponent<Engine::BoxCollider>();
    }

    FakeHitter* fake = nullptr;
    Catcher* catcher = nullptr;
    Audio::Testing::FakeAudioProvider audio;
};

// Every reaction with a busy flag: a second blow while the first runs ends at once and raises nothing,
// and a failing hit frees the flag (the failure still reaches the caller) so the next blow lands.
TEST_F(HitReactionsTest, ASecondBlowIsRefusedAndAFailedHitFreesTheReaction) {
    struct Row {
        const char* name;
        // Adds one reaction to the object, makes its event count up raised and returns a function
        // that deals one blow.
        std::function<std::function<Engine::Task<>()>(Engine::SceneObject&, int&)> make;
        bool awaited = true;  // the caller's task runs as long as the hit
    };
    auto recover = Clip("Recover", 1.5f);
    // The builders capture by reference and read fake when they run, after Body has replaced it,
    // so every row gets the hitter of its own body.
    const std::vector<Row> rows = {
        {"trap, timed fall",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<Trappable>();
             r.recoverFromTrapClips = {recover};
             r.enemyHitter = fake;
             r.OnBeTrapped().Add([&raised](float) { ++raised; });
             // The captured reference is to the component itself, which belongs to the scene
             // object and so outlives this builder.
             return std::function<Engine::Task<>()>([&r] { return r.FallIntoTrap({}); });
         }},
        {"trap, ragdoll throw",
         [&](Engine::SceneObject& o, int& raised) {
             // This reaction hands back a finished task while the hit still runs. The caller can't
             // see the failure then, so the row turns awaited off.
             auto& r = o.AddComponent<TrappableRagdoll>();
             r.enemyHitter = fake;
             r.OnBeTrapped().Add([&raised](float) { ++raised; });
             return std::function<Engine::Task<>()>([&r] { return r.FallIntoTrap({}); });
         },
         false},
        {"electrocution, ragdoll by a bool",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<Electrocutable>();
             r.enemyHitter = fake;
             r.OnTemporarilyElectrocuted().Add([&raised](float) { ++raised; });
             return std::function<Engine::Task<>()>([&r] { return r.Electrocute(); });
         }},
        {"electrocution, clips",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<ElectrocutableDisableTemp>();
             r.clipsDead = {Clip("Fall", 2.0f)};
             r.clipsRecover = {recover};
             r.enemyHitter = fake;
             r.OnTemporarilyElectrocuted().Add([&raised](float) { ++raised; });
             return std::function<Engine::Task<>()>([&r] { return r.Electrocute(); });
         }},
        {"electrocution, states",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<ElectrocutableEnemyDisableTemp>();
             r.enemyHitter = fake;
             r.OnElectrocuted().Add([&raised] { ++raised; });
             return std::function<Engine::Task<>()>([&r] { return r.Electrocute(); });
         }},
        {"projectile",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<HittableByProjectil>();
             r.enemyHitter = fake;
             r.OnHit().Add([&raised] { ++raised; });
             return std::function<Engine::Task<>()>([&r] { return r.Hit(); });
         }},
        {"projectile, states",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<HittableByProjectilDisableTemp>();
             r.enemyHitter = fake;
             r.OnHit().Add([&raised] { ++raised; });
             return std::function<Engine::Task<>()>([&r] { return r.Hit(); });
         }},
        {"thrown item",
         [&](Engine::SceneObject& o, int& raised) {
             Facade(o);
             auto& r = o.AddComponent<HittableByItem>();
             r.enemyHitter = fake;
             r.OnGetHitByItem().Add([&raised] { ++raised; });
             Engine::Collider& pan = Thrown("Pan", true);
             return std::function<Engine::Task<>()>([this, &r, &pan] {
                 // A collision callback returns nothing to await, so the row hands back a
                 // completed task. At 5 m/s the pan is well above the 2 m/s limit.
                 r.OnCollisionEnter(Contact(pan, 5.0f));
                 return Engine::CompletedTask();
             });
         },
         false},
        {"charge into a wall",
         [&](Engine::SceneObject& o, int& raised) {
             auto& r = o.AddComponent<TackleHitWallDisableTemp>();
             r.enemyHitter = fake;
             r.audioProvider = &audio;
             // The wall reaction is counted by its sound, one call for each charge that gets
             // through.
             audio.onCall = [&raised](const Audio::Testing::AudioCall&) { ++raised; };
             return std::function<Engine::Task<>()>([&r] { return r.HitWall(); });
         }},
    };
    // The hitter's call count tells the story: 1 after the first blow, still 1 after the refused
    // one, 2 after the failure frees the flag and 3 after a normal recovery.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::SceneObject& body = Body();
        int raised = 0;
        const auto hit = row.make(body, raised);
        world.RunStarts();

        Engine::Task<> first = hit();
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(first.IsCompleted(), !row.awaited);
        Engine::Task<> second = hit();
        EXPECT_TRUE(second.IsCompletedSuccessfully()) << "refused at once";
        EXPECT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(raised, 1) << "a refused blow raises nothing";

        fake->Fail();
        if (row.awaited) {
            EXPECT_TRUE(first.IsFaulted()) << "the failure reaches the caller";
            (void)first.Exception();
        }
        Engine::Task<> third = hit();
        EXPECT_EQ(fake->calls.size(), 2u) << "free again after the failure";
        fake->Finish();
        EXPECT_TRUE(third.IsCompletedSuccessfully());
        Engine::Task<> fourth = hit();
        EXPECT_EQ(fake->calls.size(), 3u) << "free again after the recovery";
        fake->Finish();
        // The callback holds a reference to raised, which ends with this pass, so it must be gone
        // before another sound is played.
        audio.onCall = nullptr;
    }
}

// One hitter serves the reactions here, and each hit is finished before the next starts, since
// Finish reaches just the newest one. The order of the lines in calls is the order of the blows
// below.
TEST_F(HitReactionsTest, EachReactionAsksItsHitterForItsVariant) {
    Engine::SceneObject& body = Body();
    auto& projectile = body.AddComponent<HittableByProjectil>();
    projectile.enemyHitter = fake;
    projectile.animOnHit = "Hit";
    projectile.diedTime = 12.0f;
    auto& timed = Object("Other").AddComponent<HittableByProjectilDisableTemp>();
    timed.enemyHitter = fake;
    timed.dieState = "Die";
    timed.recoverStateName = "Stand";
    timed.timeToDieOnHit = 0.5f;
    auto& states = body.AddComponent<ElectrocutableEnemyDisableTemp>();
    states.enemyHitter = fake;
    states.dieStateName = "Shock";
    states.recoverStateName = "Stand";
    auto& wall = body.AddComponent<TackleHitWallDisableTemp>();
    wall.enemyHitter = fake;
    wall.dieStateName = "Bump";
    wall.recoverStateName = "Stand";
    wall.hitAudioName = "Thud";
    wall.audioProvider = &audio;
    // Sits on the same body as the wall reaction, which has to find it there and end the charge.
    auto& charge = body.AddComponent<EnemyTackleAttack>();
    int charges = 0;
    charge.OnEndTackle().Add([&charges] { ++charges; });
    auto& blast = body.AddComponent<HittableByExplosion>();
    blast.enemyHitter = fake;
    Lines events;
    projectile.OnHit().Add([&] { events.push_back("hit"); });
    projectile.OnTemporarilyHit().Add([&](float s) { events.push_back("for " + std::to_string(int(s))); });
    projectile.OnRestoreFromHit().Add([&] { events.push_back("restored"); });
    world.RunStarts();

    projectile.Hit().Forget();
    // The plain event comes before the timed one; "restored" follows only once the hit has ended.
    EXPECT_EQ(events, (Lines{"hit", "for 12"}));
    EXPECT_EQ(catcher->stops, 1) << "the catch stops";
    fake->Finish();
    EXPECT_EQ(events.back(), "restored");
    timed.Hit().Forget();
    fake->Finish();
    EXPECT_EQ(catcher->stops, 1) << "the timed projectile leaves the catch alone";
    // A negative time makes the reaction use its own, 60 s here; the 7 s of the next shock is
    // passed on as given.
    states.Electrocute(-1.0f).Forget();
    fake->Finish();
    states.Electrocute(7.0f).Forget();
    fake->Finish();
    wall.HitWall().Forget();
    fake->Finish();
    blast.HitByExplosion();
    // Taking the second line apart: state Die, recovery Stand, ragdoll off (0), 0.5 s to die noted
    // as 1, and the dead time of 60 s that applies when the test sets none.
    EXPECT_EQ(fake->calls,
              (Lines{"GetDeadlyHit anim 0 'Hit' 12", "GetDeadlyHit states Die Stand 0 1 60",
                     "GetDeadlyHit states Shock Stand 0 -1 60", "GetDeadlyHit states Shock Stand 0 -1 7",
                     "GetDeadlyHit states Bump Stand 0 0 60", "HitExplode"}));
    EXPECT_EQ(audio.Played(), (Lines{"Thud"}));
    EXPECT_EQ(charges, 1) << "the wall ends the charge";
}

// Whether a new shock gets through depends on what the reaction does first when its hit ends. If
// it frees its busy flag before raising OnRestored, a shock from inside the listener is taken and
// calls grows to 2; if it raises the event first, the shock is refused and calls stays at 1.
TEST_F(HitReactionsTest, ARestoredEnemyTakesANewElectrocutionOnlyWhenFreedFirst) {
    struct Row {
        const char* name;
        std::function<Environment::IElectrocutable&(Engine::SceneObject&)> make;
        bool accepted;
    };
    const std::vector<Row> rows = {
        {"ragdoll by a bool: still busy when it tells",
         [&](Engine::SceneObject& o) -> Environment::IElectrocutable& {
             auto& r = o.AddComponent<Electrocutable>();
             r.enemyHitter = fake;
             return r;
         },
         false},
        {"named states: free first",
         [&](Engine::SceneObject& o) -> Environment::IElectrocutable& {
             auto& r = o.AddComponent<ElectrocutableEnemyDisableTemp>();
             r.enemyHitter = fake;
             return r;
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Environment::IElectrocutable& shocked = row.make(Body());
        // Runs inside Finish. A second hit that gets through then stays open, since nothing ends
        // it, so the listener can't fire again and loop.
        shocked.OnRestored().Add([&shocked] { shocked.Electrocute().Forget(); });
        shocked.Electrocute().Forget();
        fake->Finish();
        EXPECT_EQ(fake->calls.size(), row.accepted ? 2u : 1u);
    }
}

// The limit is exclusive: 2.0 does nothing, 2.01 stuns. A crouching or climbing enemy gets the
// ragdoll variant with no animation name instead of the stun.
TEST_F(HitReactionsTest, AThrownItemStunsFasterThanTwoMetresASecond) {
    struct Case {
        const char* name;
        float speed;
        bool grabbable;
        const char* pose;  // an animator bool set before the hit, or null
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"exactly 2 m/s", 2.0f, true, nullptr, {}},
        {"slightly faster", 2.01f, true, nullptr, {"GetHit stunned 0 4"}},
        {"fast, but not an item", 9.0f, false, nullptr, {}},
        {"a crouching enemy goes down as a ragdoll", 5.0f, true, "crouch", {"GetDeadlyHit anim 1 '' 4"}},
        {"so does a climbing one", 5.0f, true, "climb", {"GetDeadlyHit anim 1 '' 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& body = Body();
        auto& face = Facade(body);
        auto& model = body.AddComponent<Engine::Animator>();
        // This controller has both the crouch and the climb bool that the poses set.
        model.runtimeAnimatorController = Testing::HitController();
        face.animator = &model;
        auto& hittable = body.AddComponent<HittableByItem>();
        hittable.enemyHitter = fake;
        hittable.animatorParameterToActive = "stunned";
        hittable.stunTime = 4.0f;
        int told = 0;
        hittable.OnGetHitByItem().Add([&told] { ++told; });
        world.RunStarts();
        // Set after the starts and right before the contact, so the reaction has to read the pose
        // at the moment of impact.
        if (c.pose != nullptr) {
            model.SetBool(c.pose, true);
        }
        hittable.OnCollisionEnter(Contact(Thrown("Thrown", c.grabbable), c.speed));
        EXPECT_EQ(fake->calls, c.expected);
        EXPECT_EQ(told, c.expected.empty() ? 0 : 1);
        EXPECT_EQ(catcher->stops, told);
        fake->calls.clear();
    }

    // No Facade call for this body. The speed and the item would be enough for a hit, so the
    // missing facade is what prevents it, and Hitted staying false shows that the reaction isn't
    // left marked as hit.
    Engine::SceneObject& faceless = Body("Faceless");
    auto& bare = faceless.AddComponent<HittableByItem>();
    bare.enemyHitter = fake;
    bare.OnCollisionEnter(Contact(Thrown("Pan", true), 5.0f));
    EXPECT_TRUE(fake->calls.empty()) << "no facade, no hit";
    EXPECT_FALSE(bare.Hitted());
}

TEST_F(HitReactionsTest, HitSoundsPlayOnlyForALivingEnemy) {
    Engine::SceneObject& body = Body();
    auto& item = body.AddComponent<HittableByItem>();
    auto& itemSound = body.AddComponent<PlaySoundOnGetHitByItem>();
    itemSound.hittable = &item;
    // This life belongs to Guard, not to the body being hit: the sounds go by the life they were
    // given.
    itemSound.killable = life;
    itemSound.audioName = "Bonk";
    itemSound.audioProvider = &audio;
    auto& projectile = body.AddComponent<HittableByProjectil>();
    projectile.enemyHitter = fake;
    auto& projectileSound = body.AddComponent<PlaySoundOnGetHitByProjectil>();
    projectileSound.killable = life;
    projectileSound.audioName = "Thwack";
    projectileSound.audioProvider = &audio;
    world.RunStarts();

    item.OnGetHitByItem().Invoke();
    projectile.Hit().Forget();
    fake->Finish();
    life->Die(false);
    // Both events go out again for the dead enemy, and the list below still ends at the two
    // earlier sounds.
    item.OnGetHitByItem().Invoke();
    projectile.Hit().Forget();
    EXPECT_EQ(audio.Played(), (Lines{"Bonk", "Thwack"}));
}

// The message views and texts the companions show.
class HitMessagesTest : public HitReactionsTest {
protected:
    HitMessagesTest() {
        view = &Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
        canvas.views = {view};
        // The number stands in the text twice, so a replacement that stopped after the first {0}
        // would show.
        localization.table = {{"down", "Down for {0} s ({0})"}};
    }

    Views::Testing::FakeGameMessageView* view = nullptr;
    FakeCanvas canvas;
    Localization::Testing::FakeLocalizationService localization;
};

TEST_F(HitMessagesTest, TheDownTimeIsShownInWholeSeconds) {
    auto& onHit = Body().AddComponent<Abilities::ShowMessageOnEnemyTempHit>();
    onHit.enemyHitter = fake;
    onHit.message = "down";
    onHit.canvasRoot = &canvas;
    onHit.localizationService = &localization;
    onHit.ctProvider = &ctProvider;
    world.RunStarts();
    // Rounded to the nearest second: 27.4 gives 27, 27.5 gives 28, and zero is shown rather than
    // skipped.
    for (float seconds : {27.4f, 27.5f, 0.0f}) {
        fake->OnDeadlyHit().Invoke(seconds);
    }
    EXPECT_EQ(view->messages, (Lines{"Down for 27 s (27)", "Down for 28 s (28)", "Down for 0 s (0)"}));
    EXPECT_EQ(view->colors.front(), (Engine::Color{0, 0, 0, 0})) << "the view's own colour";

    // With no view on the canvas the message is dropped, so the count stays at the 3 from the
    // loop.
    canvas.views.clear();
    fake->OnDeadlyHit().Invoke(3.0f);
    EXPECT_EQ(view->messages.size(), 3u) << "no view, nothing shown, nothing failed";
}

TEST_F(HitMessagesTest, OnlyTheTimedElectrocutionOfALivingEnemyIsAnnounced) {
    Engine::SceneObject& timedBody = Body("Timed");
    auto& timed = timedBody.AddComponent<Electrocutable>();
    timed.enemyHitter = fake;
    timed.diedTime = 9.0f;
    auto& timedLife = timedBody.AddComponent<KillableEnemy>();
    Engine::SceneObject& namedBody = Object("Named");
    auto& named = namedBody.AddComponent<ElectrocutableEnemyDisableTemp>();
    named.enemyHitter = fake;
    for (Engine::SceneObject* o : {&timedBody, &namedBody}) {
        auto& shower = o->AddComponent<ShowMessageOnTemporarilyElectrocute>();
        shower.message = "down";
        shower.canvasRoot = &canvas;
        shower.localizationService = &localization;
        shower.ctProvider = &ctProvider;
    }
    world.RunStarts();

    // Of the three shocks only the first is shown: the second comes from the reaction with named
    // states, the third after timedLife has died.
    timed.Electrocute().Forget();
    fake->Finish();
    named.Electrocute().Forget();
    fake->Finish();
    timedLife.Die(false);
    timed.Electrocute().Forget();
    EXPECT_EQ(view->messages, (Lines{"Down for 9 s (9)"}));
}

TEST_F(HitMessagesTest, AnElectrocutionSoundByChanceOnlyForALiveActiveEnemy) {
    Engine::SceneObject& enemyBody = Body("Shocked");
    auto& shocked = enemyBody.AddComponent<ElectrocutableEnemyDisableTemp>();
    shocked.enemyHitter = fake;
    auto& bodyLife = enemyBody.AddComponent<KillableEnemy>();
    auto& face = Facade(enemyBody);
    // The sound component sits on a child object, so it has to find the reaction, the life and the
    // facade on the parent, while the sound itself must follow the child's transform.
    Engine::SceneObject& mouth = Object("Mouth", &enemyBody);
    auto& sound = mouth.AddComponent<PlaySoundOnElectrocute>();
    sound.audioNamesEffect = {"Zap"};
    sound.audioProvider = &audio;
    world.RunStarts();

    struct Case {
        const char* name;
        float probability;
        bool disabled;
        bool dead;
        Lines expected;
    };
    // Chance decides about the new sound, not about stopping the old: at 0.0
    // StopAll3DSoundOfTransform is still called. A disabled facade or a dead enemy prevents both
    // calls.
    const std::vector<Case> cases = {
        {"always", 1.0f, false, false, {"StopAll3DSoundOfTransform", "Play3DSoundFollowingTransform Zap"}},
        {"never", 0.0f, false, false, {"StopAll3DSoundOfTransform"}},
        {"the facade is disabled", 1.0f, true, false, {}},
        {"the enemy is dead", 1.0f, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio.calls.clear();
        sound.probabilityToPlay = c.probability;
        // One body serves all cases, so both flags are written each time; otherwise the state of
        // the case before would carry over.
        face.disabled = c.disabled;
        bodyLife.SetIsAlive(!c.dead);
        shocked.Electrocute().Forget();
        fake->Finish();
        Lines got;
        for (const auto& call : audio.calls) {
            got.push_back(call.method + (call.sound.empty() ? "" : " " + call.sound));
            EXPECT_EQ(call.transform, &mouth.transform());
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(HitMessagesTest, AnElectricFieldLiveFromTheCatchAttemptUntilTheAIGoesOff) {
    Engine::SceneObject& field = Object("Field", enemy);
    auto& volume = field.AddComponent<Engine::SphereCollider>();
    auto& electric = field.AddComponent<ElectrocuteNearOnTryCatch>();
    electric.animator = enemy;
    electric.enemyDisabler = disabler;
    Engine::SceneObject& victim = Body("Victim");
    auto& shock = victim.AddComponent<Electrocutable>();
    shock.enemyHitter = fake;
    auto& victimCollider = victim.AddComponent<Engine::BoxCollider>();
    world.RunStarts();
    // Once started, the field has its collider switched off and set as a trigger, so it does
    // nothing until a catch is tried.
    EXPECT_FALSE(volume.enabled());
    EXPECT_TRUE(volume.isTrigger);

    facade->OnTryCatchPlayer().Invoke();
    EXPECT_TRUE(volume.enabled());
    electric.OnTriggerEnter(victimCollider);
    // The chair carries no reaction, so the call count stays at the one from the victim.
    electric.OnTriggerEnter(Thrown("Chair", false));
    EXPECT_EQ(fake->calls.size(), 1u);
    disabler->DisableAI();
    EXPECT_FALSE(volume.enabled());
}

// Game time as the temporary disabler counts it, and the minion's sleep on top of it.
class TemporaryDisableTest : public HitReactionsTest {
protected:
    TemporaryDisableTest() {
        // Added after HitWorld has already run the starts, so each test here has to call RunStarts
        // itself before using it.
        temporary = &enemy->AddComponent<Abilities::EnemyTemporarilyDisabler>();
        temporary->enemyAnimatorAbility = enemy;
        temporary->enemyDisabler = disabler;
        temporary->killableEnemy = life;
        temporary->player = player;
        temporary->timeAdapter = &time;
        temporary->gameRestarter = &restarter;
        temporary->cutsceneManager = &cutscenes;
    }
    Abilities::EnemyTemporarilyDisabler* temporary = nullptr;
};

TEST_F(TemporaryDisableTest, ASoundEveryFiveSecondsOfGameTimeAndParticlesWhileDisabled) {
    auto& sound = enemy->AddComponent<PlaySoundWhileTemporarilyDisable>();
    sound.audioNameEffect = "Buzz";
    sound.disabler = temporary;
    sound.audioProvider = &audio;
    auto& sparks = Object("Sparks").AddComponent<Engine::ParticleEffect>();
    sparks.playOnAwake = false;
    auto& particles = enemy->AddComponent<PlayParticleSystemWhileTemporarilyDisable>();
    particles.ps = &sparks;
    particles.disabler = temporary;
    world.RunStarts();

    // With 12 s of disabled time the sounds fall at 0, 5 and 10 s; 15 s would be too late. The
    // steps below bring game time to about 0.1, 6.1, 10.6 and 30.6 s.
    temporary->DisableTemp(12.0f, Engine::CancellationToken::None()).Forget();
    EXPECT_TRUE(sparks.isPlaying());
    Seconds(0.1);
    EXPECT_EQ(audio.Played(), (Lines{"Buzz"})) << "at once";
    Seconds(6.0);
    EXPECT_EQ(audio.Played().size(), 2u);
    // Frames keep running for 30 s, but at scale 0 game time stands still; a count in frames or
    // real time would play more sounds here.
    world.clock.timeScale = 0.0f;
    Seconds(30.0);
    EXPECT_EQ(audio.Played().size(), 2u) << "silent while paused";
    world.clock.timeScale = 1.0f;
    Seconds(4.5);
    EXPECT_EQ(audio.Played().size(), 3u) << "the third at 10 s of game time";
    Seconds(20.0);
    EXPECT_EQ(audio.Played().size(), 3u) << "none after the 12 s";
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(audio.calls.front().method, "CheckSoundBarrierAndPlay3DSoundFollowingTransform");
}

// The time of a timeline line.
double At(const std::string& line) {
    // Reads the part before the first space, so "60.0 AI off" gives 60.0. Note writes tenths, so
    // the comparisons below need some tolerance and allow 0.15.
    return std::stod(line.substr(0, line.find(' ')));
}

TEST_F(TemporaryDisableTest, TheMinionSleepsThirtySecondsEveryMinuteAwake) {
    // Local to the test and so gone before the fixture's world; the minion holds a pointer to it
    // and has to be destroyed first.
    Progress progress;
    auto& minion = enemy->AddComponent<MinionNarcolepsyBehaviour>();
    // Bears the name of a state in HitController, and that name is what the animator is checked
    // for once the minion sleeps.
    minion.narcolepsyClip = Clip("Fall", 2.0f);
    minion.enemyAnimatorAbility = enemy;
    minion.enemyDisabler = disabler;
    minion.enemyTemporarilyDisabler = temporary;
    minion.gameProgress = &progress;
    minion.ctProvider = &ctProvider;
    world.RunStarts();

    Seconds(59.8);
    EXPECT_TRUE(timeline.empty());
    // Steps across the minute: 59.8 s was too early, 60.3 s is past it, so exactly one line must
    // have appeared in between.
    Seconds(0.5);
    ASSERT_EQ(timeline.size(), 1u);
    EXPECT_NEAR(At(timeline[0]), 60.0, 0.15) << timeline[0];
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Fall");
    Seconds(31.0);
    ASSERT_EQ(timeline.size(), 2u);
    EXPECT_NEAR(At(timeline[1]) - At(timeline[0]), 30.5, 0.15) << "asleep 30 s, then the disabler's own tail";

    Seconds(30.0);
    const double newLife = world.clock.time;
    progress.OnStartNewDay();
    Seconds(59.8);
    // Without the restart the next sleep would have come about 60 s after waking, near 150 s, well
    // before this point at about 181 s.
    EXPECT_EQ(timeline.size(), 2u) << "a new life restarts the minute";
    Seconds(0.5);
    ASSERT_EQ(timeline.size(), 3u);
    EXPECT_NEAR(At(timeline[2]) - newLife, 60.0, 0.15);
    world.DestroyImmediate(minion);  // before the progress service goes
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
