/*
 * Checks what happens once a score reaches its target: the win condition raises its event and the
 * reactions on the same object answer, at once or after a delay in game time. The fixture builds a
 * dormant challenge with a target of 3 points; each test adds reactions and the things they act
 * on. Reactions look for the win condition when they wake, so scoring comes after the waking.
 */
#include "game/flow/minigames/WinConditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/flow/minigames/MinigamesFixture.h"

namespace Zundrel::Game::Score {
namespace {

class WinConditionsTest : public Testing::MinigamesFixture {
public:
    WinConditionsTest() {
        challenge = &Dormant("Challenge");
        score = &challenge->AddComponent<GameScore>();
        condition = &challenge->AddComponent<MaxScoreWinCondition>();
        condition->gameScore = score;
        condition->maxScore = 3;
    }
    // A reaction on the challenge's object, injected; the challenge wakes with the first Wake.
    template <class T>
    T& React(float delaySeconds = 0.0f) {
        T& reaction = AddInjected<T>(*challenge);
        reaction.delaySeconds = delaySeconds;
        return reaction;
    }

    Engine::SceneObject* challenge = nullptr;
    GameScore* score = nullptr;
    MaxScoreWinCondition* condition = nullptr;
};

TEST_F(WinConditionsTest, TargetIsWonAtEveryUpdateFromItOn) {
    Wake(*challenge);
    int wins = 0;
    condition->OnWin().Add([&wins] { ++wins; });
    // The running total goes 1, 2, 3, 4 against a target of 3, so the first win comes with the
    // third point and the fourth point wins again.
    std::vector<int> winsAfter;
    for (const int points : {1, 1, 1, 1}) {
        score->AddScore(points);
        winsAfter.push_back(wins);
    }
    EXPECT_EQ(winsAfter, (std::vector<int>{0, 0, 1, 2}));
    score->ResetScore();
    EXPECT_EQ(wins, 2);

    world.DestroyImmediate(*condition);
    // 5 points would pass the target of 3, so an unchanged count shows that the destroyed
    // condition no longer hears the score.
    score->AddScore(5);
    EXPECT_EQ(wins, 2);
}

TEST_F(WinConditionsTest, DelayedReactionsActAfterTheirGameTime) {
    Engine::SceneObject& timerObject = Dormant("Timer");
    auto& timer = timerObject.AddComponent<Timer::GameTimer>();
    Engine::SceneObject& lever = Dormant("Lever");
    auto& interactable = lever.AddComponent<Testing::FakeInteractable>();
    React<CancelGameTimerOnWinCondition>(1.0f).gameTimer = &timer;
    React<DisableInteractableOnWinCondition>(1.0f).interactable = &lever;
    Wake(timerObject);
    Wake(lever);
    Wake(*challenge);
    Frames(1);
    // A run of 0 seconds is still going three frames later, so it is the reaction's stop that ends
    // it.
    Engine::Task<> run = timer.InitTimer(0.0f, tokens.GetToken());

    score->AddScore(3);
    Frames(3);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(interactable.Enabled());
    Frames(3);  // 1 s has passed; the stopped run ends at its next check
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(interactable.Enabled());
}

TEST_F(WinConditionsTest, CancelledAppTokenCutsTheDelayShortButTheEffectHappens) {
    Engine::SceneObject& lever = Dormant("Lever");
    auto& interactable = lever.AddComponent<Testing::FakeInteractable>();
    // At 30 seconds the delay is far from over in the few frames run here, so only the cancelled
    // token can let the effect through.
    React<DisableInteractableOnWinCondition>(30.0f).interactable = &lever;
    Wake(lever);
    Wake(*challenge);

    score->AddScore(3);
    Frames(2);
    EXPECT_TRUE(interactable.Enabled());
    tokens.CancelToken();
    Frames(1);
    EXPECT_FALSE(interactable.Enabled());
}

TEST_F(WinConditionsTest, BodyIsWokenAndPushedColliderEnabledAtOnce) {
    world.clock.fixedDeltaTime = 0.25f;
    // Without gravity and with a push along x alone, a positive x velocity can only come from the
    // reaction.
    physics.SetGravity({0.0f, 0.0f, 0.0f});
    Engine::SceneObject& crate = Dormant("Crate");
    crate.AddComponent<Engine::BoxCollider>();
    auto& body = crate.AddComponent<Engine::Rigidbody>();
    body.isKinematic = true;
    Engine::SceneObject& gate = Dormant("Gate");
    auto& gateCollider = gate.AddComponent<Engine::BoxCollider>();
    gateCollider.SetEnabled(false);
    auto& push = React<AddForceToRigibodyOnWinCondition>();
    push.rb = &body;
    push.force = {4.0f, 0.0f, 0.0f};
    React<EnableColliderOnWinCondition>().colliderToEnable = &gateCollider;
    Wake(crate);
    Wake(gate);
    Wake(*challenge);
    Frames(1);

    score->AddScore(3);
    EXPECT_TRUE(gateCollider.enabled());
    EXPECT_TRUE(body.isKinematic);  // the push waits for its (zero) delay
    Frames(2);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_GT(body.velocity().x, 0.0f);
}

TEST_F(WinConditionsTest, AchieveJustOnceNotifiesTheFirstWinOnly) {
    for (const bool justOnce : {true, false}) {
        auto& achieve = React<AchieveCheckableEventOnWinCondition>();
        // Each round needs its own event name, because the event of the first round is already
        // achieved when the second begins.
        achieve.eventToAchieveOnCheatName = justOnce ? "SafeOpen" : "SafeOpenAgain";
        achieve.achieveEventJustOnce = justOnce;
        Wake(*challenge);
        int heard = 0;
        checkables.GetCheckableEvent(achieve.eventToAchieveOnCheatName)->OnAchieve().Add([&heard] {
            ++heard;
        });
        // Totals of 3 and then 4 both meet the target, so the condition wins twice and only the
        // reaction's flag decides between one notice and two.
        score->AddScore(3);
        score->AddScore(1);
        EXPECT_EQ(heard, justOnce ? 1 : 2) << "just once: " << justOnce;
        EXPECT_TRUE(checkables.GetCheckableEvent(achieve.eventToAchieveOnCheatName)->Achieved());
        // Clears the round: the old reaction would answer the next wins too, and the score has to
        // start from 0 again.
        world.DestroyImmediate(achieve);
        score->ResetScore();
    }
}

TEST_F(WinConditionsTest, ReactionWithoutWinConditionSaysSo) {
    Engine::SceneObject& lonely = Dormant("Lonely");
    AddInjected<EnableColliderOnWinCondition>(lonely);
    const Engine::CaptureSink log;
    Wake(lonely);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Lonely': the object has no win condition"));
}

}  // namespace
}  // namespace Zundrel::Game::Score
