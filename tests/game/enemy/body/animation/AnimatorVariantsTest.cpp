/*
 * Runs two enemy facades, a minion and a shooter, through sighting the player, with a real
 * animator, scheduler and frame loop and with fakes for the walker, player, audio and time. A test
 * starts the reaction as a task, steps the loop in fixed slices, and compares the animator states,
 * the walker's calls, the alarms or the moment the task completes. The minion plays its clips,
 * alarms and walks on; the shooter hands over to a manager that aims, holds and lowers the gun.
 * Cancelling the token stands for the end of a day, after which a new reaction must be possible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/settings/Settings.h"
#include "game/enemy/body/animation/MinionsAnimatorAbility.h"
#include "game/enemy/body/animation/ShootPlayerManager.h"
#include "game/enemy/body/animation/VrnAnimator.h"
#include "game/world/interface/INoiseManager.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeKillable.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/player/FakePlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Lines = std::vector<std::string>;
using Environment::Noise::NoiseIntensity;
// The clip lengths below are whole multiples of this step, so a clip's end falls on a frame;
// Greet, for instance, takes five steps.
constexpr float kDt = 0.1f;

// Counts alarms and ignores noises of other intensities. The overload with a third argument drops
// it and forwards, so an alarm counts once whichever overload is called.
class CountingNoise final : public Environment::Noise::INoiseManager {
public:
    int alarms = 0;
    bool silent = false;
    Engine::Event<Engine::Vector3, Scene::Location, NoiseIntensity> onNoise;
    bool SilentMode() const override { return silent; }
    void SetSilentMode(bool value) override { silent = value; }
    void AddNoise(Engine::Vector3 position, NoiseIntensity intensity, float) override {
        AddNoise(position, intensity);
    }
    void AddNoise(Engine::Vector3, NoiseIntensity intensity) override {
        alarms += intensity == NoiseIntensity::Alarm ? 1 : 0;
    }
    void SetToSilence() override {}
    Engine::Event<Engine::Vector3, Scene::Location, NoiseIntensity>& OnNoise() override { return onNoise; }
};

// The states an enemy's animator offers here, with their lengths in seconds, and its bools.
std::map<std::string, std::shared_ptr<Engine::AnimationClip>> Clips() {
    std::map<std::string, std::shared_ptr<Engine::AnimationClip>> clips;
    for (const auto& [name, length] : std::vector<std::pair<const char*, float>>{{"Idle", 1.0f},
                                                                                 {"Greet", 0.5f},
                                                                                 {"Scream", 0.3f},
                                                                                 {"Custom", 0.4f},
                                                                                 {"Prepare", 0.6f},
                                                                                 {"Lower", 0.4f}}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        clips[name] = clip;
    }
    return clips;
}

std::shared_ptr<Engine::AnimatorController> Controller(
    const std::map<std::string, std::shared_ptr<Engine::AnimationClip>>& clips) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const char* flag : {"condA", "attacking", "aim", "isAlive", "crouch", "climb"}) {
        Engine::AnimatorParameter parameter;
        parameter.name = flag;
        parameter.type = Engine::AnimatorParameterType::Bool;
        controller->parameters.push_back(parameter);
    }
    Engine::AnimatorParameter walkSpeed;
    walkSpeed.name = "walkSpeed";
    controller->parameters.push_back(walkSpeed);
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    for (const char* name : {"Idle", "Greet", "Scream", "Custom", "Prepare", "Lower"}) {
        Engine::AnimatorState state;
        state.name = name;
        // The lookup throws for a name missing from the map, so this list and the one in Clips
        // have to be changed together.
        state.clip = clips.at(name);
        layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
}

// One enemy with a real animator, a walker that notes its calls and a life; the facade is added by each
// test. `states` keeps the animator's states as they change, frame after frame.
class VariantsWorld : public ::testing::Test {
public:
    VariantsWorld() {
        animator.runtimeAnimatorController = Controller(clips);
        walker.calls = &calls;
        life.alive = true;
    }

    template <class Facade>
    Facade& AddFacade() {
        // The fields are wired before Init and the starts, which may already use them. Whatever
        // the walker noted during start-up is then cleared, so Walks reports what the test itself
        // caused.
        Facade& facade = enemy.AddComponent<Facade>();
        facade.animator = &animator;
        facade.player = &player;
        facade.audioProvider = &audio;
        facade.timeAdapter = &time;
        facade.ctProvider = &tokens;
        facade.Init(&walker);
        world.RunStarts();
        calls.clear();
        return facade;
    }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest number of steps. For 0.8 seconds the quotient may
        // land just under 8, and plain truncation would then run seven steps instead of eight.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            loop.Step(kDt);
            NoteState();
        }
    }
    // Notes a state when it differs from the last one noted, so five frames of Greet give one
    // entry. Two plays of one state in a row therefore look like one, and a state that comes and
    // goes between two samples is missed.
    void NoteState() {
        const std::string now(animator.GetCurrentAnimatorStateInfo(0).name);
        if (states.empty() || states.back() != now) {
            states.push_back(now);
        }
    }
    Lines Walks() const {
        Lines walks;
        for (const std::string& call : calls) {
            // The prefix matches both "BeginAbility" and "BeginAbility(run)" and leaves out other
            // calls, such as a stop.
            if (call.starts_with("BeginAbility")) {
                walks.push_back(call);
            }
        }
        return walks;
    }

    Engine::CaptureSink log;
    std::map<std::string, std::shared_ptr<Engine::AnimationClip>> clips = Clips();
    Player::Testing::FakePlayer player;
    Audio::Testing::FakeAudioProvider audio;
    Utils::Testing::FakeTimeAdapter time;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    CountingNoise noise;
    Zundrel::Data::Settings settings;
    // Order matters from here on: the loop, scheduler, phases and enemy are built from the world,
    // and the components from the enemy. The fakes declared above are destroyed after the world,
    // so pointers to them stay valid while it is torn down.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::SceneObject& enemy = world.CreateObject("Minion");
    Engine::Animator& animator = enemy.AddComponent<Engine::Animator>();
    IA::Testing::FakeEnemyWalker& walker = enemy.AddComponent<IA::Testing::FakeEnemyWalker>();
    IA::Testing::FakeKillable& life = enemy.AddComponent<IA::Testing::FakeKillable>();
    Lines calls;
    Lines states;
};

class MinionsTest : public VariantsWorld {
protected:
    Minions::MinionsAnimatorAbility& Minion() {
        auto& minion = AddFacade<Minions::MinionsAnimatorAbility>();
        // These fields are set after AddFacade has run Init and the starts, so they reach the code
        // that reads them later, during a reaction or a sound call.
        minion.noiseManager = &noise;
        minion.settings = &settings;
        minion.seePlayerReactionClips = {clips["Greet"], clips["Scream"]};
        minion.hitPlayerSoundName = "Peck";
        return minion;
    }
};

TEST_F(MinionsTest, TheReactionPlaysTheClipsWhoseConditionsHoldThenAlarmsAndRuns) {
    struct Case {
        const char* name;
        std::function<void(Minions::MinionsAnimatorAbility&)> setUp;
        Lines played;
        int alarms;
        Lines walks;
    };
    // Conditions pair with clips by position. With condA false and an empty second entry, Greet is
    // skipped and Scream plays, since an empty condition counts as met. A list whose length
    // differs from the clips is disregarded, so a lone unmet condA still lets both play. Ghost
    // difficulty suppresses the alarm but not the clips or the run, while attacking suppresses
    // just the walk.
    const std::vector<Case> cases = {
        {"a condition unmet",
         [](auto& m) {
             m.clipConditions = {"condA", ""};
         },
         {"Scream"},
         1,
         {"BeginAbility(run)"}},
        {"every condition met",
         [this](auto& m) {
             m.clipConditions = {"condA", ""};
             animator.SetBool("condA", true);
         },
         {"Greet", "Scream"},
         1,
         {"BeginAbility(run)"}},
        {"conditions not matching the clips",
         [](auto& m) { m.clipConditions = {"condA"}; },
         {"Greet", "Scream"},
         1,
         {"BeginAbility(run)"}},
        {"no clips", [](auto& m) { m.seePlayerReactionClips.clear(); }, {}, 1, {"BeginAbility(run)"}},
        {"Ghost",
         [this](auto&) { settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Ghost); },
         {"Greet", "Scream"},
         0,
         {"BeginAbility(run)"}},
        {"walking after it",
         [](auto& m) { m.runWhenSeePlayer = false; },
         {"Greet", "Scream"},
         1,
         {"BeginAbility"}},
        {"attacking", [this](auto&) { animator.SetBool("attacking", true); }, {"Greet", "Scream"}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The facade, difficulty, animator and alarm count are renewed for each case; otherwise a
        // raised condA, an emptied clip list or the Ghost mode would carry over into the following
        // cases.
        if (auto* old = enemy.GetComponent<Minions::MinionsAnimatorAbility>()) {
            world.DestroyImmediate(*old);
        }
        settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Medium);
        animator.Rebind();
        noise.alarms = 0;
        auto& minion = Minion();
        int ends = 0;
        minion.SeeplayerReactionEnds().Add([&] { ++ends; });
        // Has to come after Minion and Rebind, which would overwrite the case's own clip list and
        // flags.
        c.setUp(minion);
        states.clear();
        Engine::Task<> reaction = minion.SeePlayerReaction(tokens.GetToken());
        // Samples before the first step as well, so a clip that begins at once is not missed.
        NoteState();
        Seconds(1.0f);
        ASSERT_TRUE(reaction.IsCompleted());
        Lines played;
        for (const std::string& state : states) {
            if (state != "Idle") {
                played.push_back(state);
            }
        }
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(noise.alarms, c.alarms);
        EXPECT_EQ(Walks(), c.walks);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(minion.SeePlayerReactionPlaying());
    }
}

TEST_F(MinionsTest, TheCustomClipTheReactionCutIsPlayedOnceAfterIt) {
    auto& minion = Minion();
    // Two clips of 0.4 seconds are queued and the reaction arrives at 0.2, in the middle of the
    // first. The cut sequence reports false and does not go on to its second clip. One Custom is
    // then played after Greet and Scream, from about 0.5 + 0.3 = 0.8 seconds, well inside the two
    // seconds waited.
    Engine::Task<bool> custom =
        minion.PlayCustomAnimation({clips["Custom"].get(), clips["Custom"].get()}, false);
    Seconds(0.2f);
    // Forgets the Custom already seen, so the one expected below has to be the replay.
    states.clear();
    Engine::Task<> reaction = minion.SeePlayerReaction(tokens.GetToken());
    NoteState();
    Seconds(2.0f);
    ASSERT_TRUE(reaction.IsCompleted());
    ASSERT_TRUE(custom.IsCompleted());
    EXPECT_FALSE(custom.Result()) << "the custom sequence stopped before its next clip";
    EXPECT_EQ(states, (Lines{"Greet", "Scream", "Custom"}));
}

TEST_F(MinionsTest, ACancelledReactionEndsAtItsWaitOpensTheGateAndRaisesItsEnd) {
    auto& minion = Minion();
    int ends = 0;
    minion.SeeplayerReactionEnds().Add([&] { ++ends; });
    Engine::Task<> reaction = minion.SeePlayerReaction(tokens.GetToken());
    // At 0.2 seconds Greet, 0.5 long, is still being waited for, so the cancellation lands inside
    // a wait. The task still completes and raises its end, but skips the alarm and the run.
    Seconds(0.2f);
    tokens.CancelToken();
    Seconds(0.2f);
    ASSERT_TRUE(reaction.IsCompleted());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(minion.SeePlayerReactionPlaying());
    EXPECT_EQ(noise.alarms, 0) << "the day is over";
    EXPECT_TRUE(Walks().empty());

    // From here the provider replaces its cancelled token, so the next reaction gets one it can
    // run under.
    tokens.renewWhenCancelled = true;
    Engine::Task<> next = minion.SeePlayerReaction(tokens.GetToken());
    EXPECT_TRUE(minion.SeePlayerReactionPlaying()) << "the next day reacts again";
    Seconds(1.0f);
    EXPECT_TRUE(next.IsCompleted());
}

TEST_F(MinionsTest, WalkingNeedsALivingEnemyAndTheClipsCallItsSounds) {
    auto& minion = Minion();
    life.alive = false;
    // Refused because the enemy is dead. The next call is refused because the facade is disabled,
    // with the enemy alive again, so either reason is enough by itself.
    minion.StartWalking(true);
    minion.SetDisabled(true);
    life.alive = true;
    minion.StartWalking();
    EXPECT_TRUE(Walks().empty());
    minion.SetDisabled(false);
    minion.StartWalking(false);
    EXPECT_EQ(Walks(), (Lines{"BeginAbility"}));
    world.DestroyImmediate(life);
    minion.StartWalking(true);
    EXPECT_EQ(Walks().size(), 1u) << "no life, no walk";

    ASSERT_TRUE(minion.CallMethod("AnimationHitPlayerSound", {}));
    ASSERT_TRUE(minion.CallMethod("FallSound", {}));
    ASSERT_TRUE(minion.CallMethod("HitPlayerSound", {})) << "the facade's receivers stay";
    Lines methods;
    for (const auto& call : audio.calls) {
        methods.push_back(call.method + " " + call.sound);
    }
    // Three calls give four records, because the sounds on the transform are stopped just before
    // ChickenFall plays. The stop's record ends in a space, as it carries no sound name. Peck is
    // the name set in Minion.
    EXPECT_EQ(methods, (Lines{"Play3DSoundAtPosition Peck", "StopAll3DSoundOfTransform ",
                              "Play3DSoundAtTransform ChickenFall", "PlaySound Slap"}));
}

// A shooter: the VrnAnimator facade hands its reaction to the shoot-player manager, whose gun holds one
// bullet and whose sight sees the player.
class ShooterTest : public VariantsWorld {
public:
    ShooterTest() {
        world.DestroyImmediate(life);  // the shooter's life is its KillableEnemy
        agent.SetEnabled(false);
        face.agent = &agent;
        face.rotationSpeed = 1.0f;
        target.check = &Object("PlayerCheck").transform();
        // The point lies along +x and one unit up, so facing it needs a turn about the vertical
        // and offers a height difference that must not tilt the enemy.
        target.check->SetPosition({3.0f, 1.0f, 0.0f});
        sight.target = &target;
        weapon.SetBullets(1);
        killable.Init(Engine::CancellationToken::None());
        manager.enemyWeapon = &weapon;
        manager.animator = &animator;
        manager.prepareToShootClip = clips["Prepare"];
        manager.stopShootingClip = clips["Lower"];
        manager.animParameterToShoot = "aim";
        manager.seeTargetAbility = &enemy;
        manager.faceToTarget = &face;
        manager.killableEnemy = &killable;
        manager.timeAdapter = &time;
        manager.player = &player;
        // The facade comes last, so that the starts run by AddFacade find the manager and its
        // helpers wired. The facade receives the manager after those starts but before a reaction
        // begins.
        shooter = &AddFacade<Vorn::Game::IA::Enemy::Abilities::Minions::VrnAnimator>();
        shooter->seePlayerManager = &manager;
    }
    Engine::SceneObject& Object(const char* name) { return world.CreateObject(name); }
    bool Aiming() const { return animator.GetBool("aim"); }

    IA::Testing::FakeSight& sight = enemy.AddComponent<IA::Testing::FakeSight>();
    IA::Testing::FakeTarget& target = Object("Player").AddComponent<IA::Testing::FakeTarget>();
    Engine::NavMeshAgent& agent = enemy.AddComponent<Engine::NavMeshAgent>();
    FaceToTargetRotationModifier& face = enemy.AddComponent<FaceToTargetRotationModifier>();
    Game::Interaction::Weapons::EnemyWeapon& weapon =
        Object("Gun").AddComponent<Game::Interaction::Weapons::EnemyWeapon>();
    KillableEnemy& killable = enemy.AddComponent<KillableEnemy>();
    ShootPlayerManager& manager = Object("Manager").AddComponent<ShootPlayerManager>();
    Vorn::Game::IA::Enemy::Abilities::Minions::VrnAnimator* shooter = nullptr;
};

TEST_F(ShooterTest, TheShooterAimsHoldsUntilTheFirstEndingHappeningLowersTheGunAndRuns) {
    struct Case {
        const char* name;
        float at;  // seconds after the sighting
        std::function<void(ShooterTest&)> happening;
        float lastsFor;  // the whole reaction
        bool runs;
    };
    // Prepare takes 0.6 seconds; lowering takes the 0.4 of Lower plus half a second, 0.9 in all.
    // An ending at 1.0 interrupts the hold and gives 1.0 + 0.9 = 1.9. A loss at 0.3 falls within
    // Prepare, which still plays out, so the total is 0.6 + 0.9 = 1.5. Of these endings, just the
    // enemy's own death prevents the run.
    const std::vector<Case> cases = {
        {"the clip fires", 1.0f, [](ShooterTest& t) { t.weapon.OnShoot().Invoke(); }, 1.9f, true},
        {"the target is lost", 1.0f, [](ShooterTest& t) { t.sight.lost.Invoke(); }, 1.9f, true},
        {"the player is killed by an enemy", 1.0f, [](ShooterTest& t) { t.player.onKilledByEnemy.Invoke(); },
         1.9f, true},
        {"the enemy is killed", 1.0f, [](ShooterTest& t) { t.killable.Die(false); }, 1.9f, false},
        {"the target lost while aiming: no hold", 0.3f, [](ShooterTest& t) { t.sight.lost.Invoke(); }, 1.5f,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the enemy back to life, since one case kills it and the one after needs it alive.
        killable.Init(Engine::CancellationToken::None());
        calls.clear();
        Engine::Task<> reaction = shooter->SeePlayerReaction(tokens.GetToken());
        EXPECT_TRUE(Aiming());
        EXPECT_TRUE(face.Rotating());
        Seconds(c.at);
        EXPECT_FALSE(reaction.IsCompleted());
        c.happening(*this);
        // Facing stops at the happening itself, with no frame in between, even when Prepare has
        // still to finish.
        EXPECT_FALSE(face.Rotating());
        // Brings the clock to 0.1 before the expected end, for example 1.0 + 0.8 = 1.8 of 1.9. The
        // 0.2 that follows carries it past, to 2.0.
        Seconds(c.lastsFor - c.at - 0.1f);
        EXPECT_FALSE(reaction.IsCompleted()) << "the gun is lowered for its clip and half a second";
        EXPECT_FALSE(Aiming());
        Seconds(0.2f);
        ASSERT_TRUE(reaction.IsCompleted());
        EXPECT_FALSE(manager.Shooting());
        EXPECT_EQ(Walks(), c.runs ? Lines{"BeginAbility(run)"} : Lines{});
        // Nothing is left listening: a later shot or loss changes nothing.
        weapon.OnShoot().Invoke();
        sight.lost.Invoke();
    }
}

TEST_F(ShooterTest, AnEmptyGunStandsForAMomentAndADeathWhileAimingFiresNothing) {
    weapon.SetBullets(0);
    Engine::Task<> reaction = shooter->SeePlayerReaction(tokens.GetToken());
    EXPECT_FALSE(Aiming());
    // With no bullet the aim flag stays down and the reaction merely waits, for more than 0.6 and
    // at most 0.8 seconds, before the usual run.
    Seconds(0.6f);
    EXPECT_FALSE(reaction.IsCompleted());
    Seconds(0.2f);
    ASSERT_TRUE(reaction.IsCompleted());
    EXPECT_EQ(Walks(), (Lines{"BeginAbility(run)"}));

    weapon.SetBullets(1);
    // A loaded gun that may not shoot takes the same path as an empty one.
    weapon.SetCanShoot(false);
    calls.clear();
    reaction = shooter->SeePlayerReaction(tokens.GetToken());
    Seconds(0.8f);
    EXPECT_TRUE(reaction.IsCompleted());
    EXPECT_FALSE(Aiming());

    weapon.SetCanShoot(true);
    calls.clear();
    reaction = shooter->SeePlayerReaction(tokens.GetToken());
    Seconds(0.3f);
    // The player dies during Prepare. The task is done by 0.7, soon after Prepare's 0.6, so
    // neither the hold nor the 0.9 seconds of lowering takes place, and no run follows.
    player.alive = false;
    Seconds(0.4f);
    ASSERT_TRUE(reaction.IsCompleted());
    EXPECT_FALSE(face.Rotating());
    EXPECT_FALSE(manager.Shooting());
    EXPECT_TRUE(Walks().empty());
}

TEST_F(ShooterTest, ADayThatEndsDuringTheShootingLeavesTheShooterReadyForTheNext) {
    struct Case {
        const char* name;
        int bullets;
        float cancelAt;
    };
    // At 1.0 Prepare is over and the manager is holding; at 0.3 an empty gun is still in its
    // standing wait. The two cancellations thus land in different waits, and both must leave the
    // shooting and aiming flags cleared.
    for (const Case& c : std::vector<Case>{{"while holding", 1, 1.0f}, {"with an empty gun", 0, 0.3f}}) {
        SCOPED_TRACE(c.name);
        tokens.renewWhenCancelled = true;
        weapon.SetBullets(c.bullets);
        Engine::Task<> reaction = shooter->SeePlayerReaction(tokens.GetToken());
        Seconds(c.cancelAt);
        tokens.CancelToken();
        Seconds(0.2f);
        ASSERT_TRUE(reaction.IsCompleted());
        EXPECT_FALSE(manager.Shooting());
        EXPECT_FALSE(shooter->SeePlayerReactionPlaying());
        EXPECT_FALSE(Aiming());

        // The empty-gun case needs this, as the next sighting has to find a bullet before it will
        // aim.
        weapon.SetBullets(1);
        Engine::Task<> next = shooter->SeePlayerReaction(tokens.GetToken());
        EXPECT_TRUE(Aiming()) << "the next day's sighting raises the gun";
        // The shot arrives during Prepare, so there is no hold, and 0.6 + 0.9 = 1.5 seconds fits
        // within the two given.
        weapon.OnShoot().Invoke();
        Seconds(2.0f);
        EXPECT_TRUE(next.IsCompleted());
    }
}

TEST_F(ShooterTest, FacingTurnsTheAgentTowardTheTargetAboutTheVertical) {
    face.DoFaceToTarget(&target);
    Seconds(0.5f);
    const Engine::Vector3 forward = agent.transform().forward();
    EXPECT_GT(forward.x, 0.3f) << "turning toward +x";
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    face.StopFaceToTarget();
    // The rotation is compared exactly after another half second, so a facing that kept creeping
    // after the stop would show.
    const Engine::Quaternion stopped = agent.transform().rotation();
    Seconds(0.5f);
    EXPECT_EQ(agent.transform().rotation(), stopped);
    // A null target is accepted and leaves the facing off.
    face.DoFaceToTarget(nullptr);
    EXPECT_FALSE(face.Rotating());
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
