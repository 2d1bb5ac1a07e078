/*
 * Drives the chase through a simulated world and checks which events it raises and when. The
 * fixture puts sight, facade and chase on one guard and turns each event into a line stamped with
 * the game time; the tests then alternate handler calls with steps of the clock. The chase loop
 * advances as time is stepped, so the order of calls and steps is part of each test. The figures
 * behind the expected times are a half-second pass, a four-second countdown and a ten-second
 * reaction period.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerBehaviour.h"
#include "tests/game/enemy/FakeSight.h"
#include "tests/game/enemy/FakeTarget.h"
#include "tests/game/enemy/body/EnemyBodyFixture.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

using Testing::Lines;

// A chase whose agent crosses an off-mesh link while `onLink` is set.
class LinkedChase final : public EnemyFollowPlayerBehaviour {
public:
    bool onLink = false;

protected:
    bool AgentOnOffMeshLink() const override { return onLink; }
};

// A guard that chases a target whose feet stand at (5, 0, 0); every event is noted with its time.
class ChaseTest : public ::testing::Test, protected Testing::EnemyBodyWorld {
protected:
    ChaseTest() {
        Engine::SceneObject& guard = Object("Guard");
        target = &Object("Prey").AddComponent<IA::Testing::FakeTarget>();
        target->feet = &Object("PreyFeet").transform();
        target->feet->SetPosition({5.0f, 0.0f, 0.0f});
        sight = &guard.AddComponent<IA::Testing::FakeSight>();
        sight->target = target;
        facade = &Facade(guard);
        // The facade's own notes are switched off, so `lines` holds the chase's events alone and
        // can be compared exactly.
        facade->lines = nullptr;
        chase = &guard.AddComponent<LinkedChase>();
        chase->timeAdapter = &time;
        chase->OnTargetNewPositionFound().Add(
            [this](Engine::Vector3 at) { Note("aim " + std::to_string(int(at.x))); });
        chase->OnEndBehaviour().Add([this] { Note("end"); });
        chase->OnStopFollowingPlayer().Add([this] { Note("stop"); });
        chase->OnSeePlayerReaction().Add([this] { Note("reaction"); });
        chase->OnStartFollowingPlayer().Add([this] { Note("run"); });
        chase->SetOnTransition(Transition::EndState, State::LookForPlayer);
        world.RunStarts();
    }

    void Note(const std::string& what) {
        // Rounding to whole tenths hides the drift of summed frame times: 0.30000001 gives 3
        // tenths and the stamp "0.3".
        const long tenths = std::lround(world.clock.time * 10.0);
        lines.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " " + what);
    }
    void Begin() { chase->BeginBehaviour(facade, Engine::CancellationToken::None()).Forget(); }
    // Compares line ends, so the stamp is ignored: "0.5 aim 5" and "1.0 aim 5" both count for "aim
    // 5". The size check keeps the unsigned subtraction from wrapping on a line shorter than the
    // suffix.
    int Count(const std::string& suffix) const {
        int n = 0;
        for (const std::string& line : lines) {
            n += line.size() >= suffix.size() &&
                 line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
        }
        return n;
    }

    IA::Testing::FakeTarget* target = nullptr;
    IA::Testing::FakeSight* sight = nullptr;
    Testing::FakeEnemyAnimator* facade = nullptr;
    LinkedChase* chase = nullptr;
};

TEST_F(ChaseTest, TheChaseReAimsEveryHalfSecondAndGivesUpAtTheEighthDecrementAfterLosingSight) {
    Begin();
    EXPECT_EQ(lines, (Lines{"0.0 aim 5", "0.0 run"})) << "no reaction in the first ten seconds";
    EXPECT_TRUE(chase->FollowingPlayer());
    Seconds(1.0);
    // The aims fall at 0.0, 0.5 and 1.0 s.
    EXPECT_EQ(Count("aim 5"), 3);

    chase->DoOnStopSeeingPlayer({}).Forget();  // at 1.0 s
    Seconds(2.0);
    chase->DoOnSeePlayer({}).Forget();  // at 3.0 s: the countdown is full again
    EXPECT_FLOAT_EQ(chase->CountdownToForgetPlayer(), 4.0f);
    chase->DoOnStopSeeingPlayer({}).Forget();
    lines.clear();
    Seconds(3.4);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "6.5 end") == lines.end());
    Seconds(1.0);
    // Sight is last lost at 3.0 s and each wait takes 0.5 off the 4.0, so the eighth ends at 3.0 +
    // 8 * 0.5 = 7.0.
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"7.0 stop", "7.0 end"}))
        << "4 s after the last sighting, at the end of the eighth wait";
    EXPECT_FALSE(chase->FollowingPlayer());
    const size_t after = lines.size();
    Seconds(2.0);
    EXPECT_EQ(lines.size(), after) << "the loop has ended";

    State answer = State::Patrol;
    // Chase and result go in as parameters, not captures: a coroutine lambda's captures die with
    // the temporary lambda, while its parameters live in the coroutine frame.
    [](EnemyFollowPlayerBehaviour& c,
       State& out) -> Engine::Task<> { out = co_await c.DoOnEndState({}); }(*chase, answer).Forget();
    EXPECT_EQ(answer, State::LookForPlayer);
}

TEST_F(ChaseTest, PassesOnAnOffMeshLinkNeitherAimNorCountDown) {
    Begin();
    chase->DoOnStopSeeingPlayer({}).Forget();
    Seconds(0.1);
    chase->onLink = true;
    lines.clear();
    Seconds(5.0);
    EXPECT_TRUE(lines.empty()) << "no aims and no giving up while on the link";
    // 4.0 less a single step of 0.5: the pass already under way when the link began still counted.
    EXPECT_FLOAT_EQ(chase->CountdownToForgetPlayer(), 3.5f);
    chase->onLink = false;
    // The remaining 3.5 is seven steps of 0.5, which fit into these four seconds.
    Seconds(4.0);
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(ChaseTest, TheReactionPlaysOnceAPeriodAndOnlyThenResetsItsClock) {
    Seconds(10.5);
    EXPECT_FLOAT_EQ(chase->LastTimeSeePlayerReaction(), 10.0f) << "the clock is capped at the period";
    Begin();
    EXPECT_EQ(lines, (Lines{"10.5 aim 5", "10.5 reaction", "10.5 run"}));
    EXPECT_FLOAT_EQ(chase->LastTimeSeePlayerReaction(), 0.0f);
    chase->SetBehaviourFinished();
    Seconds(5.0);
    lines.clear();
    Begin();
    EXPECT_EQ(Count("reaction"), 0);
    // The clock runs on while the chase is finished. The tolerance allows for about one 0.1 s
    // frame.
    EXPECT_NEAR(chase->LastTimeSeePlayerReaction(), 5.0f, 0.11f) << "no reaction, no reset";
}

TEST_F(ChaseTest, ASecondBeginWithinAPeriodLeavesOneLoopThatForgetsAfterTheFullTime) {
    Begin();
    Seconds(0.2);
    chase->SetBehaviourFinished();
    Begin();
    chase->DoOnStopSeeingPlayer({}).Forget();
    lines.clear();
    Seconds(3.9);
    // The second begin, at 0.2 s, sets the rhythm: aims at 0.7, 1.2 and so on to 3.7 make seven by
    // 4.1 s. A surviving first loop would add its own. The end is due at 0.2 + 4.0 = 4.2 s, inside
    // the next step.
    EXPECT_EQ(Count("aim 5"), 7) << "one aim a period";
    EXPECT_EQ(Count("end"), 0);
    Seconds(0.3);
    EXPECT_EQ(Count("end"), 1);
}

TEST_F(ChaseTest, ReachingTheAimStopsReTargetingAndALaterSightingOnlyRefillsTheCountdown) {
    Begin();
    Seconds(0.2);
    chase->DoOnTargetReached({}).Forget();
    EXPECT_FALSE(chase->FollowingPlayer());
    lines.clear();
    chase->DoOnSeePlayer({}).Forget();
    Seconds(2.0);
    EXPECT_TRUE(lines.empty());
    EXPECT_FLOAT_EQ(chase->CountdownToForgetPlayer(), 4.0f);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Behaviour
