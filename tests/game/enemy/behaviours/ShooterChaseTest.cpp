/*
 * Runs the shooter's chase against the real animator facade and checks its turning, its shooting,
 * the life of its loop and its reaction to seeing the player. The constructor wires the enemy, the
 * player's body and feet and the behaviour, then runs the starts; a test places the player, begins
 * the chase and lets time pass. Events land in the lines without a time stamp, so the tests count
 * them or compare their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerShooterBehaviour.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"
#include "tests/game/player/FakePlayerMovement.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

// A shooter at the origin facing +z, with the real animator facade over a walker that notes its calls; the
// player stands on the +x axis at the shooter's height, his feet under him. Shooting plays the 0.7 s "Bite"
// state.
class ShooterChaseTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    ShooterChaseTest() {
        Engine::SceneObject& shooter = Object("Shooter");
        enemy = &shooter.transform();
        shooter.AddComponent<Engine::NavMeshAgent>().SetEnabled(false);
        animator = &shooter.AddComponent<Engine::Animator>();
        const auto controllerAsset = Testing::EnemyController();
        animator->runtimeAnimatorController = controllerAsset;
        walker = &shooter.AddComponent<IA::Testing::FakeEnemyWalker>();
        facade = &shooter.AddComponent<Abilities::EnemyAnimatorAbility>();
        // The facade's fields are filled before Init and before the starts run at the end of the
        // constructor.
        facade->animator = animator;
        facade->player = player;
        facade->audioProvider = &audio;
        facade->timeAdapter = &time;
        facade->ctProvider = &tokens;
        facade->Init(walker);
        facade->OnPlayCustomClip().Add([this](float) { Note("clip"); });

        Engine::SceneObject& body = Object("PlayerBody");
        controller = &body.AddComponent<Engine::CharacterController>();
        feet = &Object("PlayerFeet").transform();
        target = &body.AddComponent<IA::Testing::FakeTarget>();
        target->feet = feet;
        movement.controller = controller;
        player->playerMovement = &movement;
        player->target = target;
        PlacePlayer(1.6f);

        behaviour = &Object("Chase", &shooter).AddComponent<EnemyFollowPlayerShooterBehaviour>();
        behaviour->timeAdapter = &time;
        behaviour->player = player;
        // The shooting clip is taken from the controller's own "Bite" state, so the clip handed to
        // the behaviour is one the animator can play. If no state had that name, the clip list
        // would stay as it was.
        for (const auto& state : controllerAsset->layers[0].states) {
            if (state.name == "Bite") {
                behaviour->shootClips = {state.clip};
            }
        }
        behaviour->SetOnTransition(Transition::EndState, State::Patrol);
        behaviour->OnStartFollowingPlayer().Add([this] { Note("start"); });
        behaviour->OnStopFollowingPlayer().Add([this] { Note("stop"); });
        behaviour->OnEndBehaviour().Add([this] { Note("end"); });
        behaviour->OnSeePlayerReaction().Add([this] { Note("reaction"); });
        world.RunStarts();
    }

    // The feet are an object of their own and not a child of the body, so both have to be moved.
    // The first test later moves the feet alone, to tell a turn toward them from a turn toward the
    // body.
    void PlacePlayer(float distance) {
        controller->transform().SetPosition({distance, 0.0f, 0.0f});
        feet->SetPosition({distance, 0.0f, 0.0f});
    }
    void Note(const std::string& what) { lines.push_back(what); }
    void Begin() { behaviour->BeginBehaviour(facade, tokens.GetToken()).Forget(); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), what));
    }
    // Degrees around the vertical axis, 0 along +z and 90 along +x: a forward of (1, 0, 0) gives
    // atan2(1, 0), which is 90.
    float Heading() const {
        const Engine::Vector3 f = enemy->forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }

    Audio::Testing::FakeAudioProvider audio;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Player::Testing::FakePlayerMovement movement;
    Engine::Transform* enemy = nullptr;
    Engine::Transform* feet = nullptr;
    Engine::Animator* animator = nullptr;
    IA::Testing::FakeEnemyWalker* walker = nullptr;
    Abilities::EnemyAnimatorAbility* facade = nullptr;
    Engine::CharacterController* controller = nullptr;
    IA::Testing::FakeTarget* target = nullptr;
    EnemyFollowPlayerShooterBehaviour* behaviour = nullptr;
};

// One pass is a 0.2 s turn followed by a 0.7 s clip, 0.9 s together. Over 2 s the clips begin near
// 0.2, 1.1 and 2.0 s, hence three; at 1.5 m the enemy turns and does not shoot.
TEST_F(ShooterChaseTest, ItTurnsToThePlayersFeetEveryPassAndShootsOnlyBeyondTheMinimumDistance) {
    struct Case {
        const char* name;
        float distance;
        int clips;  // in 2 s: passes of 0.2 s turn plus 0.7 s of clip
    };
    for (const Case& c : std::vector<Case>{{"at 1.5 m", 1.5f, 0}, {"at 1.6 m", 1.6f, 3}}) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // The case before leaves the enemy facing -z, so the heading has to be set again for the
        // first turn to mean the same in both cases.
        enemy->SetRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        PlacePlayer(c.distance);
        Begin();
        Seconds(0.2);
        EXPECT_NEAR(Heading(), 90.0f, 0.5f) << "facing the feet after one 0.2 s turn";
        Seconds(1.8);
        EXPECT_EQ(Count("clip"), c.clips);
        EXPECT_TRUE(behaviour->FollowingPlayer());
        feet->SetPosition({0.0f, 0.0f, -c.distance});
        // Enough for the worst case: a clip begun just before the feet moved takes 0.7 s and the
        // turn after it 0.2 s.
        Seconds(1.0);
        // Straight back is both 180 and -180 degrees, so the sign is dropped.
        EXPECT_NEAR(std::abs(Heading()), 180.0f, 0.5f) << "it keeps turning toward the feet";
        behaviour->SetBehaviourFinished();
        // The pass under way lasts up to 0.9 s; after a full second no old loop is left when the
        // next case begins.
        Seconds(1.0);
        EXPECT_FALSE(behaviour->FollowingPlayer());
    }
}

TEST_F(ShooterChaseTest, BeginStartsOneLoopThatEndsByItselfOnlyWhenThePlayerCannotMove) {
    Begin();
    Begin();
    EXPECT_EQ(lines, (std::vector<std::string>{"start"})) << "two begins, one loop";
    Seconds(1.0);
    // The loop notices this between its steps and ends by itself, which raises "end" as well as
    // "stop".
    player->canMove = false;
    Seconds(1.0);
    EXPECT_EQ(Count("stop"), 1);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_FALSE(behaviour->FollowingPlayer());
    Engine::Task<State> answer = behaviour->DoOnEndState(Engine::CancellationToken::None());
    // The end state is answered without any wait, from the entry set in the constructor.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), State::Patrol);

    lines.clear();
    Begin();
    // The loop runs inside the begin until its first wait. With a player who cannot move it ends
    // before reaching one, so "stop" and "end" come ahead of the "start" raised after it.
    EXPECT_EQ(lines, (std::vector<std::string>{"stop", "end", "start"}))
        << "a player who cannot move: no loop";
    EXPECT_FALSE(behaviour->FollowingPlayer());
}

TEST_F(ShooterChaseTest, LeavingTheBehaviourStopsTheLoopWithoutAnEndAndABeginStartsAnother) {
    Begin();
    Seconds(0.5);
    lines.clear();
    behaviour->SetBehaviourFinished();
    // Finishing raises "stop" within the call; "end" is kept for a loop that ends by itself.
    EXPECT_EQ(lines, (std::vector<std::string>{"stop"}));
    Seconds(2.0);
    EXPECT_EQ(lines, (std::vector<std::string>{"stop"})) << "the loop ends quietly";
    Begin();
    EXPECT_TRUE(behaviour->FollowingPlayer());
    EXPECT_EQ(Count("start"), 1);
}

TEST_F(ShooterChaseTest, TheReactionPlaysOnlyAtAFullPeriodAndTheClockRestartsAtEveryStart) {
    behaviour->minTimeBetweenSeePlayerReactions = 2.0f;
    // Too near to shoot, so no clip takes up time in this test.
    PlacePlayer(1.0f);
    Seconds(2.0);
    // The clock has run since the fixture was built, without a begin. Exactly 2.0 counts as a full
    // period, and the begin below reacts.
    ASSERT_FLOAT_EQ(behaviour->LastTimeSeePlayerReaction(), 2.0f);
    Begin();
    EXPECT_EQ(Count("reaction"), 1);
    Seconds(1.5);  // the facade's reaction waits 1 s
    // A clock running from the begin would read 1.5 here. Reading less than 1 shows that the
    // second spent in the reaction is not counted.
    EXPECT_LT(behaviour->LastTimeSeePlayerReaction(), 1.0f);
    behaviour->SetBehaviourFinished();
    Seconds(1.0);
    Begin();
    EXPECT_EQ(Count("reaction"), 1) << "1 s since the last start is not a full period";
    behaviour->SetBehaviourFinished();
    Seconds(0.5);
    // Without the restart the clock would have gone on from about 1.5 to about 2.0.
    EXPECT_LT(behaviour->LastTimeSeePlayerReaction(), 1.0f) << "the second start restarted the clock";
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
