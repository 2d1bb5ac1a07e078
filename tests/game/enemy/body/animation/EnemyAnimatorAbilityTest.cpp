/*
 * Drives the enemy's animator facade over an engine animator and a loaded controller asset, while
 * the player, audio, time, cancellation tokens and walker are fakes. The fixture wires the facade
 * and initialises it; a test then calls it, steps game time by hand and compares the walker's
 * noted calls, the animator's state and the returned task. The walker's calls collect in one list
 * that Take() empties, so a check sees only what happened since the previous Take(). Both the
 * moment of a request and the number of frames stepped after it are therefore part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/AssetDatabase.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "game/enemy/body/animation/EnemyAnimatorHelpers.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Lines = std::vector<std::string>;
constexpr float kDt = 0.1f;

// The Guard's facade over the shipped animator controller, with a walker that notes its calls.
class AnimatorTest : public ::testing::Test {
public:
    // Order matters: the animation types are registered before the first Load, because the
    // database was built on that registry, and the facade's fields are set before Init. The
    // closing Take() drops whatever Init made the walker note, so a test begins with an empty
    // list.
    AnimatorTest() {
        Engine::RegisterAnimationTypes(types);
        world.Set<Engine::AssetDatabase>(&assets);
        animator.runtimeAnimatorController =
            assets.Load<Engine::RuntimeAnimatorController>("enemies/Guard.controller.json");
        lookAround = assets.Load<Engine::AnimationClip>("enemies/clips/GuardLookAround.clip.json");
        facade.animator = &animator;
        facade.player = &player;
        facade.audioProvider = &audio;
        facade.timeAdapter = &time;
        facade.ctProvider = &tokens;
        walker.calls = &calls;
        facade.Init(&walker);
        Take();
    }
    // The walker's calls since the last look.
    Lines Take() { return std::exchange(calls, {}); }
    // Adds half a step before truncating, so a quotient that lands just under a whole number does
    // not lose a frame: 0.9 s gives 9 steps and 4.2 s gives 42.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            loop.Step(kDt);
        }
    }
    bool InState(const char* name) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(name); }

    Engine::CaptureSink log;
    Engine::TypeRegistry types;
    Engine::AssetDatabase assets{Zundrel::Testing::SourceDir() / "data", types};
    Player::Testing::FakePlayer player;
    Audio::Testing::FakeAudioProvider audio;
    Utils::Testing::FakeTimeAdapter time;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    // Members are built from top to bottom, and the loop, the scheduler, the phases and the
    // enemy's component references below depend on the ones above them, so the world has to stay
    // ahead of them.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::SceneObject& enemy = world.CreateObject("Guard");
    Engine::Animator& animator = enemy.AddComponent<Engine::Animator>();
    IA::Testing::FakeEnemyWalker& walker = enemy.AddComponent<IA::Testing::FakeEnemyWalker>();
    EnemyAnimatorAbility& facade = enemy.AddComponent<EnemyAnimatorAbility>();
    std::shared_ptr<const Engine::AnimationClip> lookAround;
    Lines calls;
};

// Two requests arrive during the reaction, first a run and then a walk. The second neither
// replaces the first nor queues behind it, so a single BeginAbility(run) comes out at the end.
TEST_F(AnimatorTest, WalkingAskedDuringTheSeePlayerReactionIsCarriedOutOnceAfterItAsARun) {
    int ends = 0;
    facade.SeeplayerReactionEnds().Add([&] { ++ends; });
    Engine::Task<> reaction = facade.SeePlayerReaction(tokens.GetToken());
    EXPECT_EQ(Take(), (Lines{"StopAbility", "StopAbility"}));
    facade.StartWalking(true);
    facade.StartWalking(false);
    // The two waits bracket the end of the reaction: it still plays after 0.9 s and is over by 1.1
    // s.
    Seconds(0.9f);
    EXPECT_TRUE(Take().empty()) << "held while the reaction plays";
    EXPECT_TRUE(facade.SeePlayerReactionPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(reaction.IsCompleted());
    EXPECT_EQ(Take(), (Lines{"BeginAbility(run)"})) << "only the first request, as a run";
    EXPECT_TRUE(facade.Running());
    EXPECT_EQ(ends, 1);
    // The stop's own notes are thrown away by Take(), so the last check sees only the new request.
    // No frame is stepped in between, which shows that the request passes straight through.
    facade.StopWalking();
    Take();
    facade.StartWalking(false);
    EXPECT_EQ(Take(), (Lines{"BeginAbility"})) << "the gate is open again";
}

// Cancelling must not leave the gate shut: the end event is still raised once and the held request
// still reaches the walker, although the task itself reports cancellation.
TEST_F(AnimatorTest, AReactionCutAtItsWaitOpensTheGateAndEndsAsCancelled) {
    int ends = 0;
    facade.SeeplayerReactionEnds().Add([&] { ++ends; });
    Engine::Task<> reaction = facade.SeePlayerReaction(tokens.GetToken());
    facade.StartWalking(false);
    Seconds(0.3f);
    // The cancel comes 0.3 s in and completion is checked at 0.5 s, well before an uncut reaction
    // would end, so only the cancellation can have finished the task.
    tokens.CancelToken();
    Seconds(0.2f);
    ASSERT_TRUE(reaction.IsCompleted());
    EXPECT_TRUE(reaction.IsCanceled());
    EXPECT_FALSE(facade.SeePlayerReactionPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Take(), (Lines{"StopAbility", "StopAbility", "BeginAbility"}))
        << "the held request is let through";
    facade.StopWalking();
    Take();
    facade.StartWalking(true);
    EXPECT_EQ(Take(), (Lines{"BeginAbility(run)"}));
}

TEST_F(AnimatorTest, ACrouchedEnemyHasNoReactionAndRequestsAgainstADeadPlayerOrADisabledEnemyAreIgnored) {
    facade.StartCrouching();
    Engine::Task<> reaction = facade.SeePlayerReaction(tokens.GetToken());
    EXPECT_TRUE(reaction.IsCompleted());
    EXPECT_TRUE(Take().empty());
    facade.StopCrouching();
    player.alive = false;
    facade.StartWalking(true);
    EXPECT_TRUE(Take().empty());
    // The player lives again before the enemy is disabled, so the disabled state alone accounts
    // for the requests ignored below.
    player.alive = true;
    facade.SetDisabled(true);
    facade.StartWalking(true);
    facade.StartWalking();
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimatorTest, CustomClipsPlayAtTheSpotAndAnAttackOrADisableCutsTheListShort) {
    // One row per way the list can go. An empty during means nothing interrupts the clips, and
    // walkerAfterMove holds the calls expected after the opening StopAbility and
    // MoveToTransformSmooth. A completed list ends in BeginAbility; a cut one has none.
    struct Case {
        const char* name;
        int clips;
        std::function<void(AnimatorTest&)> during;  // after the first clip has begun
        bool result;
        float seconds;
        Lines walkerAfterMove;
    };
    const std::vector<Case> cases = {
        {"no clips", 0, nullptr, true, 0.0f, {"BeginAbility"}},
        {"two clips", 2, nullptr, true, 4.0f, {"StopAbility", "StopAbility", "BeginAbility"}},
        {"an attack",
         2,
         [](AnimatorTest& t) { t.facade.PlayCatchAnimation(); },
         false,
         2.0f,
         {"StopAbility"}},
        {"a disable", 2, [](AnimatorTest& t) { t.facade.SetDisabled(true); }, false, 2.0f, {"StopAbility"}},
    };
    // The rows share one fixture, so each pass lifts the previous row's disable, initialises the
    // facade again and empties the call list before it starts.
    for (const Case& c : cases) {
        facade.SetDisabled(false);
        facade.Init(&walker);
        Take();
        Engine::SceneObject& spot = world.CreateObject("Spot");
        spot.transform().SetPosition({2, 0, 0});
        // Repeats the same raw clip pointer c.clips times. The fixture's lookAround keeps the clip
        // alive while the task uses it.
        std::vector<const Engine::AnimationClip*> clips(static_cast<size_t>(c.clips), lookAround.get());
        std::vector<float> started;
        auto handle = facade.OnPlayCustomClip().Add([&](float length) { started.push_back(length); });
        Engine::Task<bool> played =
            facade.StopAtTransformAndPlayCustomAnimation(&spot.transform(), clips, true, 0.0f);
        // No frame has been stepped yet, so the move to the spot and the entry into the first
        // clip's state have to happen within the call itself.
        EXPECT_EQ(enemy.transform().position(), Engine::Vector3(2, 0, 0)) << c.name;
        if (c.clips > 0) {
            EXPECT_TRUE(InState("LookAround")) << c.name;
        }
        // An interruption comes 1 s in, while the first clip still plays, so just one start is
        // recorded and the second clip must never begin.
        if (c.during) {
            Seconds(1.0f);
            c.during(*this);
        }
        Seconds(c.seconds + 0.2f);
        ASSERT_TRUE(played.IsCompleted()) << c.name;
        EXPECT_EQ(played.Result(), c.result) << c.name;
        Lines noted = Take();
        // Guards the two indexed reads and the begin() + 2 below, which need at least two entries.
        ASSERT_GE(noted.size(), 2u) << c.name;
        EXPECT_EQ(noted[0], "StopAbility") << c.name;
        EXPECT_EQ(noted[1], "MoveToTransformSmooth") << c.name;
        EXPECT_EQ(Lines(noted.begin() + 2, noted.end()), c.walkerAfterMove) << c.name;
        EXPECT_EQ(started.size(), c.during ? 1u : static_cast<size_t>(c.clips)) << c.name;
        // The handler refers to this pass's started vector, so it is removed before that vector
        // goes out of scope.
        facade.OnPlayCustomClip().Remove(handle);
    }
}

// The check looks at the animator's damped walkSpeed parameter, so the damping is set explicitly
// and half a second is run until the parameter is above zero.
TEST_F(AnimatorTest, SleepIsRefusedWhileTheAnimatorStillShowsAWalkAndFollowsAStopAtOnce) {
    facade.dampTimeForAnimator = 0.3f;
    facade.dampDeltaTimeForAnimator = 1.0f;
    walker.speed = 1.0f;
    Seconds(0.5f);
    ASSERT_GT(animator.GetFloat("walkSpeed"), 0.0f);
    facade.Sleep();
    EXPECT_TRUE(log.Contains("ha intentado dormir cuando esta andando..."));
    EXPECT_FALSE(InState("Sleep"));
    // Stop and sleep follow each other without a frame between them. The sleep is accepted, so it
    // cannot be waiting for walkSpeed to fade out over later frames.
    facade.StopWalking();
    facade.Sleep();
    EXPECT_TRUE(InState("Sleep"));
    EXPECT_EQ(animator.GetInteger("Nervous"), 0);
}

// The first Init ran in the fixture's constructor with walker, so the call here is the second one.
// It leaves that walker and the crouch set just before it in place.
TEST_F(AnimatorTest, TheFirstInitKeepsItsWalkerAndClearsTheCrouchLaterOnesDoNot) {
    IA::Testing::FakeEnemyWalker& other =
        world.CreateObject("Other").AddComponent<IA::Testing::FakeEnemyWalker>();
    facade.StartCrouching();
    facade.Init(&other);
    EXPECT_EQ(facade.EnemyWalker(), &walker);
    EXPECT_TRUE(animator.GetBool("crouch"));
    EXPECT_TRUE(animator.GetBool("isAlive"));
    EXPECT_FALSE(facade.Running());
}

// Both entries are the same clip, yet only one slide may appear. The sequence stays in scope until
// its task is done, and the end position is compared exactly, not within a tolerance.
TEST_F(AnimatorTest, ATranslatedAnimationSlidesDuringTheFirstClipOnly) {
    Engine::SceneObject& begin = world.CreateObject("Begin");
    Engine::SceneObject& end = world.CreateObject("End");
    end.transform().SetPosition({3, 0, 0});
    AnimationWithTranslation sequence;
    sequence.beginInTransform = &begin;
    sequence.endInTransform = &end;
    sequence.animationClips = {lookAround, lookAround};
    sequence.walkAfter = false;
    Engine::Task<bool> played = sequence.DoAnimation(facade, walker);
    Seconds(4.2f);
    ASSERT_TRUE(played.IsCompleted());
    EXPECT_TRUE(played.Result());
    Lines moves;
    for (const std::string& call : Take()) {
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test that also accepts the call with a number behind the name.
        if (call.rfind("MoveToTransformSmooth", 0) == 0) {
            moves.push_back(call);
        }
    }
    EXPECT_EQ(moves, (Lines{"MoveToTransformSmooth", "MoveToTransformSmooth 2000"}))
        << "to the begin, then the slide";
    EXPECT_EQ(enemy.transform().position(), Engine::Vector3(3, 0, 0));
}

// A killer whose last target the test sets.
class Killer final : public Engine::Component, public IEnemyPlayerKiller {
public:
    // Null until a test sets it, which is how the case without a target is reached. The killer
    // does not own the target.
    ITarget* target = nullptr;
    Engine::Event<>& OnKillPlayerBegin() override { return begin_; }
    Engine::Event<>& OnPlayerIsDead() override { return dead_; }
    ITarget* LastTargetKilled() const override { return target; }
    Engine::Task<> Kill(IEnemyAnimator*, Engine::Vector3, Engine::CancellationToken) override { co_return; }

private:
    Engine::Event<> begin_;
    Engine::Event<> dead_;
};

TEST_F(AnimatorTest, TheClipsBlowAndGripReachTheKillersLastTarget) {
    auto& killer = enemy.AddComponent<Killer>();
    auto& target = world.CreateObject("Player").AddComponent<Testing::FakeTarget>();
    facade.killPosition = &world.CreateObject("KillPosition");
    // The fixture's Init ran before the killer existed and nothing here hands it to the facade, so
    // Init is called again with the killer on the enemy.
    facade.Init(&walker);
    facade.CallMethod("AnimationOnHitPlayer", {});
    EXPECT_TRUE(log.Contains("va a matar a un target NULL"));
    killer.target = &target;
    facade.CallMethod("AnimationOnHitPlayer", {});
    facade.CallMethod("AnimationOnCatchPlayer", {});
    // Two hit calls were made but one hit is counted: the first found a null target and only
    // logged.
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(target.catches, 1);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
