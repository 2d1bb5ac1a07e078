/*
 * Checks which audio call each sound reaction makes, when it makes it and which conditions keep it
 * silent. A recording audio provider stores each call's method, sound and transform, and the tests
 * compare that record with what they expect after raising events on fakes. Conditions without a
 * time element run as rows of a table, each in a new SoundWorld; the random choice of names is
 * checked by its statistics. The rest tests let simulated seconds pass, because snoring repeats on
 * a timer between the start and the end of a rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemy/ai/reactions/EnemyEffectReactions.h"
#include "game/enemy/ai/reactions/EnemySoundReactions.h"
#include "game/enemy/ai/reactions/FollowPlayerReactions.h"
#include "game/enemy/body/interface/EnemySoundRules.h"
#include "tests/game/enemy/reactions/ReactionsFixture.h"
#include "tests/game/player/FakePlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

using ReactionsTesting::Lines;

// Supplies the two kill events for the tests to raise by hand. Kill completes at once and raises
// neither of them, so a test that wants the player dead has to invoke that event itself.
class FakeKiller final : public Engine::Component, public IEnemyPlayerKiller {
public:
    Engine::Event<> begin, dead;
    Engine::Event<>& OnKillPlayerBegin() override { return begin; }
    Engine::Event<>& OnPlayerIsDead() override { return dead; }
    ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(Abilities::IEnemyAnimator*, Engine::Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
};

// Stands in for the search behaviour and always reports that it is looking for the player. The
// rows raise its inherited new-position event directly, so no search has to run.
class FakeSearch final : public Engine::Component,
                         public Behaviour::IEnemyLookForPlayerBehaviour,
                         public IA::Testing::StubEnemyBehaviour {
public:
    Behaviour::State MyState() const override { return Behaviour::State::LookForPlayer; }
    bool IsAgressiveBehaviour() const override { return false; }
    bool LookingForPlayer() const override { return true; }
};

// An enemy with every source, a killer and a search, and a player standing somewhere near its kill point.
class SoundWorld : public ReactionsTesting::ReactionsWorld {
public:
    using ReactionsWorld::audio;
    using ReactionsWorld::Object;
    using ReactionsWorld::OnEnemy;
    using ReactionsWorld::player;

    SoundWorld() {
        // A fixed seed for each world makes the random draws repeat from run to run, so a row or a
        // statistical bound cannot pass once and fail the next time.
        Engine::Random::InitState(7);
        physics.Install(loop);
        guard.object->AddComponent<FakeKiller>();
        guard.object->AddComponent<FakeSearch>();
        // A child of the guard and not the guard itself, so a test can tell a sound placed at the
        // kill point from one placed at the enemy.
        killPoint = &Object("KillPoint", guard.object);
        Engine::SceneObject& body = Object("PlayerBody");
        // The player's place in the world is the transform of this controller, reached through the
        // movement fake. PlayerAt moves it, so both have to be linked here first.
        movement.controller = &body.AddComponent<Engine::CharacterController>();
        player->playerMovement = &movement;
    }

    // The method and sound of each call, "Play3DSoundAtTransform Ouch".
    Lines Calls() const {
        Lines out;
        for (const auto& call : audio.calls) {
            out.push_back(call.method + " " + call.sound);
        }
        return out;
    }
    // Offsets the player along x alone, so the distance to the kill point is the number passed in,
    // for example 1.5 for the boundary row. It uses the kill point's position at the time of the
    // call.
    void PlayerAt(float distance) {
        movement.controller->transform().SetPosition(killPoint->transform().position() +
                                                     Engine::Vector3(distance, 0.0f, 0.0f));
    }
    // Adds a reaction with its names and the recording provider already set. The optional callback
    // runs last, so it can fill in the remaining fields or override those two; an empty one is
    // skipped.
    template <class T>
    T& Sound(std::vector<std::string> names, std::function<void(T&)> more = {}) {
        return OnEnemy<T>(*guard.object, [&](T& c) {
            c.audioNamesEffect = names;
            c.audioProvider = &audio;
            if (more) {
                more(c);
            }
        });
    }

    // The world belongs to the base class, which is built before this member and destroyed after
    // it, so the reference stays valid for the whole life of the physics.
    Engine::PhysicsWorld physics{world};
    Player::Testing::FakePlayerMovement movement;
    EnemyParts guard = MakeEnemy("Guard");
    // Null until the constructor body creates the object, which needs the guard, a member that is
    // already built by then.
    Engine::SceneObject* killPoint = nullptr;
};

// One row of the table. The expected list is complete and in order, so an empty list claims that
// no audio call was made at all, not merely that one sound was missing.
struct SoundCase {
    const char* name;
    std::function<void(SoundWorld&)> act;  // adds the reaction, sets the state and raises the event
    Lines heard;
};

// The call that checks for a sound barrier before it plays. Rows that expect one of the other play
// methods spell it out, which makes a reaction that switches between the two ways fail its row.
const char* const kBarrier = "CheckSoundBarrierAndPlay3DSoundFollowingTransform";

// Builds the same "method sound" text as Calls does, so both lists compare by plain equality; the
// two formats have to change together.
std::string Heard(const char* method, const char* sound) {
    return std::string(method) + " " + sound;
}

// Runs the table. Rows come in groups for one reaction: the plain case that sounds, then the same
// event with one condition changed that should silence it, such as probability 0, a dead enemy or
// a player who cannot move.
TEST(EnemySoundReactionsTest, EachRowAppliesItsGuardsItsGateAndItsWayOfPlaying) {
    const std::vector<SoundCase> cases = {
        {"patrol point at probability 1",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnReachPatrolPoint>({"Hum"});
             w.guard.patrol->reach.Invoke();
         },
         {Heard(kBarrier, "Hum")}},
        {"patrol point at probability 0",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnReachPatrolPoint>({"Hum"}, [](auto& c) { c.probabilityToPlay = 0.0f; });
             w.guard.patrol->reach.Invoke();
         },
         {}},
        {"patrol point of a dead enemy",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnReachPatrolPoint>({"Hum"});
             // Changed after the reaction was set up and before the event, so the row passes only
             // if the reaction looks at the enemy's life when the event arrives and not when it is
             // created.
             w.guard.life->alive = false;
             w.guard.patrol->reach.Invoke();
         },
         {}},
        {"after the kill: following, no barrier",
         [](SoundWorld& w) {
             w.Sound<PlaySoundAfterAttack>({"Laugh"});
             w.guard.object->GetComponent<FakeKiller>()->dead.Invoke();
         },
         {Heard("Play3DSoundFollowingTransform", "Laugh")}},
        {"after the kill at probability 0",
         [](SoundWorld& w) {
             w.Sound<PlaySoundAfterAttack>({"Laugh"}, [](auto& c) { c.probabilityToPlay = 0.0f; });
             w.guard.object->GetComponent<FakeKiller>()->dead.Invoke();
         },
         {}},
        {"last seen position of a dead enemy",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnArriveLastSeenPosition>({"Where"});
             w.guard.life->alive = false;
             w.guard.object->GetComponent<FakeSearch>()->OnTargetNewPositionFound().Invoke(
                 {1.0f, 0.0f, 1.0f});
         },
         {}},
        {"last seen position",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnArriveLastSeenPosition>({"Where"});
             w.guard.object->GetComponent<FakeSearch>()->OnTargetNewPositionFound().Invoke(
                 {1.0f, 0.0f, 1.0f});
         },
         {Heard(kBarrier, "Where")}},
        {"a noise and an alarm at probability 1",
         [](SoundWorld& w) {
             // Set to 1 so that the random gate cannot be what silences a row. That matters most
             // in the rows below that expect silence, where a lost draw would look just like a
             // working guard.
             w.Sound<PlaySoundOnHearNoise>({"Huh"}, [](auto& c) { c.probabilityToPlay = 1.0f; });
             w.guard.hearing->noise.Invoke({}, Scene::Location::Initial);
             // The alarm goes to the same reaction as the noise, which is why the row expects the
             // same entry twice.
             w.guard.hearing->alarm.Invoke({}, Scene::Location::Initial);
         },
         {Heard(kBarrier, "Huh"), Heard(kBarrier, "Huh")}},
        {"a noise while running",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnHearNoise>({"Huh"}, [](auto& c) { c.probabilityToPlay = 1.0f; });
             w.guard.facade->running = true;
             w.guard.hearing->noise.Invoke({}, Scene::Location::Initial);
         },
         {}},
        {"a noise while disabled",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnHearNoise>({"Huh"}, [](auto& c) { c.probabilityToPlay = 1.0f; });
             w.guard.facade->disabled = true;
             w.guard.hearing->noise.Invoke({}, Scene::Location::Initial);
         },
         {}},
        {"a noise while dead",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnHearNoise>({"Huh"}, [](auto& c) { c.probabilityToPlay = 1.0f; });
             w.guard.life->alive = false;
             // This row raises the alarm instead of the noise, so it is the alarm's path on which
             // the life check is shown.
             w.guard.hearing->alarm.Invoke({}, Scene::Location::Initial);
         },
         {}},
        {"the see-player reaction",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnSeePlayer>({"There"});
             w.guard.chase->seePlayer.Invoke();
         },
         {Heard(kBarrier, "There")}},
        {"a chase ends while the player cannot move",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnStopFollowingPlayer>({"Gone"}, [&w](auto& c) {
                 // This reaction names its probability differently from the ones above, so the
                 // shared field name would not compile here.
                 c.probToPlay = 1.0f;
                 c.player = w.player;
             });
             w.player->canMove = false;
             w.guard.chase->Stop_();
         },
         {}},
        {"a chase ends: at its transform, no barrier",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnStopFollowingPlayer>({"Gone"}, [&w](auto& c) {
                 c.probToPlay = 1.0f;
                 c.player = w.player;
             });
             w.guard.chase->Stop_();
         },
         {Heard("Play3DSoundAtTransform", "Gone")}},
        {"a stun exactly 1.5 from the kill point",
         [](SoundWorld& w) {
             w.Sound<PlaySoundOnStunPlayer>({"Ouch"}, [&w](auto& c) {
                 c.player = w.player;
                 c.killTransform = w.killPoint;
             });
             // Exactly 1.5 is already too far: the comparison is strict, and the next row goes
             // down to 1.49 to show the nearest side that does sound.
             w.PlayerAt(1.5f);
             w.player->onStun.Invoke();
         },
         {}},
        {"a stun and a fall just closer than 1.5",
         [](SoundWorld& w) {
             // A generic lambda, so one setup serves both reactions; it relies on the two types
             // naming these fields alike.
             auto killAt = [&](auto& c) {
                 c.player = w.player;
                 c.killTransform = w.killPoint;
             };
             w.Sound<PlaySoundOnStunPlayer>({"Ouch"}, killAt);
             w.Sound<PlaySoundOnFallPlayer>({"Thud"}, killAt);
             w.PlayerAt(1.49f);
             w.player->onStun.Invoke();
             // The stun and the accident are separate events with a reaction each, so each should
             // sound once, in the order raised. A reaction bound to both events would add extra
             // entries.
             w.player->onDeadByAccident.Invoke();
         },
         {Heard("Play3DSoundAtTransform", "Ouch"), Heard("Play3DSoundAtTransform", "Thud")}},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps recorded calls, a dead guard or a used-up random sequence
        // from leaking into the next one.
        SoundWorld w;
        c.act(w);
        EXPECT_EQ(w.Calls(), c.heard);
    }
}

TEST(EnemySoundReactionsTest, TheStunSoundPlaysAtTheKillPointAndTheParticlesRestartWithIt) {
    SoundWorld w;
    w.Sound<PlaySoundOnStunPlayer>({"Ouch"}, [&](auto& c) {
        c.player = w.player;
        c.killTransform = w.killPoint;
    });
    auto& sparks = w.Object("Sparks").AddComponent<Engine::ParticleEffect>();
    w.OnEnemy<PlayParticleSystemOnStunPlayer>(*w.guard.object, [&](auto& c) {
        c.ps = &sparks;
        c.killTransform = w.killPoint;
        c.player = w.player;
    });
    // Stopped first, so that playing particles later can only come from the reaction.
    sparks.Stop();
    // The boundary distance comes first and should leave both the sound and the particles alone;
    // the single recorded call checked at the end shows that this first stun was silent.
    w.PlayerAt(1.5f);
    w.player->onStun.Invoke();
    EXPECT_FALSE(sparks.isPlaying());
    w.PlayerAt(0.5f);
    w.player->onStun.Invoke();
    EXPECT_TRUE(sparks.isPlaying());
    ASSERT_EQ(w.audio.calls.size(), 1u);
    // Compares the address of the transform, since a sound placed at the guard would have the same
    // method and name.
    EXPECT_EQ(w.audio.calls[0].transform, &w.killPoint->transform());
}

TEST(EnemySoundReactionsTest, TheRoutineDrawsEveryNameOfTheListAndGatesByItsProbability) {
    SoundWorld w;
    auto& reaction = w.Object("Voice").AddComponent<PlaySoundOnSeePlayer>();
    const std::vector<std::string> names = {"A", "B", "C"};
    std::map<std::string, int> counts;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        // The routine returns a pointer to the name it played, or null when the gate refused or
        // there was nothing to draw, so only real plays are counted.
        if (const std::string* name =
                PlayEnemySound(reaction, &w.audio, names, reaction.transform(), {.probability = 0.5f})) {
            ++counts[*name];
        }
    }
    int played = 0;
    for (const auto& name : names) {
        // About half of the 3000 tries should play, which is 1500, or 500 for each of three names.
        // A floor of 350 leaves wide room for chance but fails if a name is seldom or never drawn.
        EXPECT_GT(counts[name], 350) << name;
        played += counts[name];
    }
    // Accepts 1350 to 1650 plays, which tests the gate on its own, apart from how the names are
    // shared out.
    EXPECT_NEAR(played, kDraws / 2, 150);
    // Reading counts[name] above adds an entry for a missing name, so this line can only catch
    // names from outside the list. Names that were never drawn are caught by the floor of 350.
    EXPECT_EQ(counts.size(), names.size());
    EXPECT_EQ(PlayEnemySound(reaction, &w.audio, {}, reaction.transform()), nullptr)
        << "an empty list plays nothing";
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy {
namespace {

// The guard rests on a bed: its rest behaviour raises the rest's start and end.
class RestReactionsTest : public ::testing::Test, protected ReactionsTesting::ReactionsWorld {
protected:
    RestReactionsTest() {
        bed = &Object("Bed");
        rest = &bed->AddComponent<Behaviour::EnemyRestBehaviour>();
    }
    Engine::SceneObject* bed = nullptr;
    Behaviour::EnemyRestBehaviour* rest = nullptr;
};

TEST_F(RestReactionsTest, ATwelveSecondRestSnoresAtFiveAndTenAndStopsTheLastSnoreAtItsEnd) {
    std::vector<double> snores;
    // Notes the clock at each play, because the call record alone does not show when a snore came.
    // The method is filtered so that the stop call at the end is not taken for a snore.
    audio.onCall = [&](const Audio::Testing::AudioCall& call) {
        if (call.method == "Play3DSoundFollowingTransform") {
            snores.push_back(world.clock.time);
        }
    };
    OnEnemy<PlaySoundOnSleep>(*bed, [&](auto& c) {
        c.audioNamesEffect = {"Snore"};
        c.rest = rest;
        c.audioProvider = &audio;
    });
    // Times are measured from here, so the test does not depend on the clock being at zero after
    // the setup.
    const double begin = world.clock.time;
    rest->OnStartResting().Invoke();
    // Twelve seconds hold the snores at 5 and 10 but not the one due at 15. The tolerance of 0.25
    // in the checks allows for time moving in frames.
    Seconds(12.0);
    rest->OnStopResting().Invoke();
    ASSERT_EQ(snores.size(), 2u);
    EXPECT_NEAR(snores[0] - begin, 5.0, 0.25);
    EXPECT_NEAR(snores[1] - begin, 10.0, 0.25);
    EXPECT_EQ(audio.SoundsOf("Stop3DSoundOfTransform"), (Lines{"Snore"}));
    // Runs on to 18 seconds, past the 15 at which a third snore would come if the end of the rest
    // did not cancel the timer.
    Seconds(6.0);
    EXPECT_EQ(snores.size(), 2u) << "no snore after the rest";
}

// Two sleep reactions are set on the same bed but follow different rests. Switching off the object
// of the second rest should end that sleep alone, with one stop call, while the first goes on
// snoring.
TEST_F(RestReactionsTest, TheRestObjectLeavingTheSceneEndsTheSleepOnce) {
    OnEnemy<PlaySoundOnSleep>(*bed, [&](auto& c) {
        c.audioNamesEffect = {"Snore"};
        c.timeBetweenSounds = 1.0f;
        c.rest = rest;
        c.audioProvider = &audio;
    });
    rest->OnStartResting().Invoke();
    Seconds(1.5);
    Engine::SceneObject& restHolder = Object("RestHolder");
    auto& farRest = restHolder.AddComponent<Behaviour::EnemyRestBehaviour>();
    auto& other = OnEnemy<PlaySoundOnSleep>(*bed, [&](auto& c) {
        c.audioNamesEffect = {"Wheeze"};
        c.timeBetweenSounds = 1.0f;
        // This rest lives on another object, so the reaction stays active when its source leaves
        // the scene and has to notice that loss itself.
        c.rest = &farRest;
        c.audioProvider = &audio;
    });
    farRest.OnStartResting().Invoke();
    Seconds(1.5);
    // The far rest's stop event is never raised; the object merely goes inactive, and that has to
    // count as the end of the sleep.
    restHolder.SetActive(false);
    Seconds(3.0);
    EXPECT_EQ(audio.SoundsOf("Stop3DSoundOfTransform"), (Lines{"Wheeze"}))
        << "stopped once, the bed sleeps on";
    const Lines plays = audio.SoundsOf("Play3DSoundFollowingTransform");
    // The second sleep lasted 1.5 seconds with a sound every second, which leaves room for one
    // play. The first ran for all 6 seconds, so at least five are asked for, without insisting on
    // one that falls right at the end.
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "Wheeze"), 1);
    EXPECT_GE(std::count(plays.begin(), plays.end(), "Snore"), 5);
    world.Destroy(other);
}

TEST_F(RestReactionsTest, ClosedEyesSoundStopsWithTheRestAndTheRestShowsItsObjectAndBool) {
    OnEnemy<PlaySoundOnRestingCloseEyes>(*bed, [&](auto& c) {
        c.audioNamesEffect = {"Sigh"};
        c.audioProvider = &audio;
    });
    Engine::SceneObject& blanket = Object("Blanket");
    // Hidden beforehand so that the rest has something to show; the final check expects it hidden
    // again.
    blanket.SetActive(false);
    bed->AddComponent<Behaviour::ActiveObjectWhileSleeping>().objectToActive = &blanket;
    // The smallest controller the test needs: one bool parameter, and one layer with a single
    // state. The parameter's name has to match the one given to the flag component below, or there
    // is nothing for it to set.
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorParameter asleep;
    asleep.name = "asleep";
    asleep.type = Engine::AnimatorParameterType::Bool;
    controller->parameters.push_back(asleep);
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    Engine::AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    controller->layers.push_back(layer);
    auto& animator = bed->AddComponent<Engine::Animator>();
    animator.runtimeAnimatorController = controller;
    auto& flag = bed->AddComponent<Behaviour::SetAnimatorBooleanParameterOnResting>();
    flag.restBehaviour = rest;
    flag.animator = &animator;
    flag.parameter = "asleep";
    // Run after the last component is configured, so that their starts see the finished setup
    // before the first rest event.
    world.RunStarts();

    rest->OnStartResting().Invoke();
    rest->OnCloseEyes().Invoke();
    EXPECT_TRUE(blanket.activeSelf());
    EXPECT_TRUE(animator.GetBool("asleep"));
    rest->OnStopResting().Invoke();
    EXPECT_FALSE(blanket.activeSelf());
    EXPECT_FALSE(animator.GetBool("asleep"));
    // Two calls in all: closing the eyes plays the sigh through the barrier check, and the end of
    // the rest stops that same sound by name.
    ASSERT_EQ(audio.calls.size(), 2u);
    EXPECT_EQ(audio.calls[0].method + " " + audio.calls[0].sound, std::string(kBarrier) + " Sigh");
    EXPECT_EQ(audio.calls[1].method + " " + audio.calls[1].sound, "Stop3DSoundOfTransform Sigh");
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy
