/*
 * Checks which target SeeMultiTargetAbility chooses and when it reports one as seen or lost. The
 * fixture places the characters, wires and wakes the sight and counts its events. Each test then
 * changes the targets or the player and calls CheckTargets() by hand, so no frames have to run.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/enemy/ai/senses/SeeMultiTargetAbility.h"
#include "game/enemy/ai/targets/AITargetBehaviour.h"
#include "tests/game/player/FakePlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

// An enemy at the origin with two hunted characters listed and the player last; no auxiliary eyes, so
// no ray is cast and walls do not matter.
class MultiSightTest : public ::testing::Test {
protected:
    MultiSightTest() {
        // The first two stand at the same distance of 4 in different directions and the player's
        // body at 9, which sets up the tie and leaves the player as the farthest.
        first = &Character("First", {0.0f, 0.0f, 4.0f});
        second = &Character("Second", {4.0f, 0.0f, 0.0f});
        playerTarget = &Character("PlayerBody", {0.0f, 0.0f, 9.0f});
        player.target = playerTarget;
        // Off while the fields are filled, so that waking and RunStarts() find the origin, the
        // targets and the player in place.
        enemy.SetActive(false);
        sight = &enemy.AddComponent<SeeMultiTargetAbility>();
        sight->originTransform = &enemy;
        sight->targetsToSee = {&first->gameObject(), &second->gameObject()};
        sight->player = &player;
        enemy.SetActive(true);
        world.RunStarts();
        sight->OnTargetSeen().Add([this] { ++seen; });
        sight->OnTargetLost().Add([this] { ++lost; });
        sight->BeginAbility();
    }
    AITargetBehaviour& Character(const char* name, Engine::Vector3 at) {
        Engine::SceneObject& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        auto& target = object.AddComponent<AITargetBehaviour>();
        // The character's own object serves as the one position to check.
        target.targetCollidersCheckPositionFree.CheckPosition = &object;
        return target;
    }

    // Declared before the world and so destroyed after it, which keeps the sight's pointer to it
    // valid while the world is torn down.
    Player::Testing::FakePlayer player;
    Engine::World world;
    Engine::SceneObject& enemy = world.CreateObject("Hunter");
    AITargetBehaviour* first = nullptr;
    AITargetBehaviour* second = nullptr;
    AITargetBehaviour* playerTarget = nullptr;
    SeeMultiTargetAbility* sight = nullptr;
    int seen = 0;
    int lost = 0;
};

TEST_F(MultiSightTest, TheListedTargetsComeFirstAndThePlayersLast) {
    EXPECT_EQ(sight->Targets(), (std::vector<ITarget*>{first, second, playerTarget}));
}

TEST_F(MultiSightTest, OfTwoTargetsAtTheSameDistanceTheLaterIsChosenAndStayingOnItRaisesNothing) {
    sight->CheckTargets();
    EXPECT_EQ(sight->CurrentTarget(), second);
    EXPECT_EQ(seen, 1);
    sight->CheckTargets();
    EXPECT_EQ(seen, 1);
    // Caught, the second is dropped without an event and the first takes its place.
    second->OnCatch(second->transform());
    sight->CheckTargets();
    EXPECT_EQ(sight->CurrentTarget(), first);
    // A change of target counts as a new sighting but not as a loss, so seen rises to 2 and lost
    // stays at 0.
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(lost, 0);
}

TEST_F(MultiSightTest, AStunnedPlayerIsLostAndAClosedSightForgetsItsTargetSilently) {
    // One character is made invisible and the other masked, so only the player at distance 9 is
    // left to choose.
    first->SetIsVisible(false);
    second->SetMaskedToEnemiesWithLevel(1);
    sight->CheckTargets();
    ASSERT_EQ(sight->CurrentTarget(), playerTarget);
    // With this off, a player who cannot be stunned at the moment no longer counts as a target.
    sight->canSeePlayerWhileStuned = false;
    player.canBeStunned = false;
    sight->CheckTargets();
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(sight->SeeTarget());
    player.canBeStunned = true;
    // Finds the player again, so that StopAbility() has a target to forget. The count of losses
    // must then stay at 1.
    sight->CheckTargets();
    sight->StopAbility();
    sight->CheckTargets();
    EXPECT_FALSE(sight->SeeTarget());
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
