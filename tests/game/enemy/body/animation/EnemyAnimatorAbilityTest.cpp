#include <gtest/gtest.h>

#include <functional>
#include <string>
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
#include "tests/game/player/FakePlayer.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Lines = std::vector<std::string>;
constexpr float kDt = 0.1f;

// The Guard's facade over the shipped animator controller, with a walker that notes its calls.
class AnimatorTest : public ::testing::Test {
public:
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
        facade.Init(&walker);
        walker.Take();
    }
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
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::SceneObject& enemy = world.CreateObject("Guard");
    Engine::Animator& animator = enemy.AddComponent<Engine::Animator>();
    IA::Testing::FakeEnemyWalker& walker = enemy.AddComponent<IA::Testing::FakeEnemyWalker>();
    EnemyAnimatorAbility& facade = enemy.AddComponent<EnemyAnimatorAbility>();
    std::shared_ptr<const Engine::AnimationClip> lookAround;
};

TEST_F(AnimatorTest, WalkingAskedDuringTheSeePlayerReactionIsCarriedOutOnceAfterItAsARun) {
    int ends = 0;
    facade.SeeplayerReactionEnds().Add([&] { ++ends; });
    Engine::Task<> reaction = facade.SeePlayerReaction(tokens.GetToken());
    EXPECT_EQ(walker.Take(), (Lines{"Stop", "Stop"}));
    facade.StartWalking(true);
    facade.StartWalking(false);
    Seconds(0.9f);
    EXPECT_TRUE(walker.Take().empty()) << "held while the reaction plays";
    EXPECT_TRUE(facade.SeePlayerReactionPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(reaction.IsCompleted());
    EXPECT_EQ(walker.Take(), (Lines{"Begin run"})) << "only the first request, as a run";
    EXPECT_TRUE(facade.Running());
    EXPECT_EQ(ends, 1);
    facade.StopWalking();
    walker.Take();
    facade.StartWalking(false);
    EXPECT_EQ(walker.Take(), (Lines{"Begin walk"})) << "the gate is open again";
}

TEST_F(AnimatorTest, AReactionCutAtItsWaitOpensTheGateAndEndsAsCancelled) {
    int ends = 0;
    facade.SeeplayerReactionEnds().Add([&] { ++ends; });
    Engine::Task<> reaction = facade.SeePlayerReaction(tokens.GetToken());
    facade.StartWalking(false);
    Seconds(0.3f);
    tokens.CancelToken();
    Seconds(0.2f);
    ASSERT_TRUE(reaction.IsCompleted());
    EXPECT_TRUE(reaction.IsCanceled());
    EXPECT_FALSE(facade.SeePlayerReactionPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(walker.Take(), (Lines{"Stop", "Stop", "Begin walk"})) << "the held request is let through";
    facade.StopWalking();
    walker.Take();
    facade.StartWalking(true);
    EXPECT_EQ(walker.Take(), (Lines{"Begin run"}));
}

TEST_F(AnimatorTest, ACrouchedEnemyHasNoReactionAndRequestsAgainstADeadPlayerOrADisabledEnemyAreIgnored) {
    facade.StartCrouching();
    Engine::Task<> reaction = facade.SeePlayerReaction(tokens.GetToken());
    EXPECT_TRUE(reaction.IsCompleted());
    EXPECT_TRUE(walker.Take().empty());
    facade.StopCrouching();
    player.alive = false;
    facade.StartWalking(true);
    EXPECT_TRUE(walker.Take().empty());
    player.alive = true;
    facade.SetDisabled(true);
    facade.StartWalking(true);
    facade.StartWalking();
    EXPECT_TRUE(walker.Take().empty());
}

TEST_F(AnimatorTest, CustomClipsPlayAtTheSpotAndAnAttackOrADisableCutsTheListShort) {
    struct Case {
        const char* name;
        int clips;
        std::function<void(AnimatorTest&)> during;  // after the first clip has begun
        bool result;
        float seconds;
        Lines walkerAfterMove;
    };
    const std::vector<Case> cases = {
        {"no clips", 0, nullptr, true, 0.0f, {"Begin walk"}},
        {"two clips", 2, nullptr, true, 4.0f, {"Stop", "Stop", "Begin walk"}},
        {"an attack", 2, [](AnimatorTest& t) { t.facade.PlayCatchAnimation(); }, false, 2.0f, {"Stop"}},
        {"a disable", 2, [](AnimatorTest& t) { t.facade.SetDisabled(true); }, false, 2.0f, {"Stop"}},
    };
    for (const Case& c : cases) {
        facade.SetDisabled(false);
        facade.Init(&walker);
        walker.Take();
        Engine::SceneObject& spot = world.CreateObject("Spot");
        spot.transform().SetPosition({2, 0, 0});
        std::vector<const Engine::AnimationClip*> clips(static_cast<size_t>(c.clips), lookAround.get());
        std::vector<float> started;
        auto handle = facade.OnPlayCustomClip().Add([&](float length) { started.push_back(length); });
        Engine::Task<bool> played =
            facade.StopAtTransformAndPlayCustomAnimation(&spot.transform(), clips, true, 0.0f);
        EXPECT_EQ(enemy.transform().position(), Engine::Vector3(2, 0, 0)) << c.name;
        if (c.clips > 0) {
            EXPECT_TRUE(InState("LookAround")) << c.name;
        }
        if (c.during) {
            Seconds(1.0f);
            c.during(*this);
        }
        Seconds(c.seconds + 0.2f);
        ASSERT_TRUE(played.IsCompleted()) << c.name;
        EXPECT_EQ(played.Result(), c.result) << c.name;
        Lines calls = walker.Take();
        ASSERT_GE(calls.size(), 2u) << c.name;
        EXPECT_EQ(calls[0], "Stop") << c.name;
        EXPECT_EQ(calls[1].rfind("MoveToTransformSmooth", 0), 0u) << c.name;
        EXPECT_EQ(Lines(calls.begin() + 2, calls.end()), c.walkerAfterMove) << c.name;
        EXPECT_EQ(started.size(), c.during ? 1u : static_cast<size_t>(c.clips)) << c.name;
        facade.OnPlayCustomClip().Remove(handle);
    }
}

TEST_F(AnimatorTest, SleepIsRefusedWhileTheAnimatorStillShowsAWalkAndFollowsAStopAtOnce) {
    facade.dampTimeForAnimator = 0.3f;
    facade.dampDeltaTimeForAnimator = 1.0f;
    walker.BeginAbility(false);
    Seconds(0.5f);
    ASSERT_GT(animator.GetFloat("walkSpeed"), 0.0f);
    facade.Sleep();
    EXPECT_TRUE(log.Contains("ha intentado dormir cuando esta andando..."));
    EXPECT_FALSE(InState("Sleep"));
    facade.StopWalking();
    facade.Sleep();
    EXPECT_TRUE(InState("Sleep"));
    EXPECT_EQ(animator.GetInteger("Nervous"), 0);
}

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
    for (const std::string& call : walker.Take()) {
        if (call.rfind("MoveToTransformSmooth", 0) == 0) {
            moves.push_back(call);
        }
    }
    EXPECT_EQ(moves, (Lines{"MoveToTransformSmooth 0", "MoveToTransformSmooth 2000"}))
        << "to the begin, then the slide";
    EXPECT_EQ(enemy.transform().position(), Engine::Vector3(3, 0, 0));
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
