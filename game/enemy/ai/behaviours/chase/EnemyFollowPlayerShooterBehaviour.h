#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Engine {
class NavMeshAgent;
}

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The chase of an enemy that stands and shoots: while the player can move it turns to face his feet and,
// when he is farther than a minimum distance, plays its shooting clips where it stands. It never walks.
class EnemyFollowPlayerShooterBehaviour : public EnemyBehaviour, public IEnemyFollowPlayerBehaviour {
public:
    // Each pass of the loop turns for this long.
    static constexpr float kTurnSeconds = 0.2f;

    float minTimeBetweenSeePlayerReactions = 10.0f;
    // The enemy shoots only when the player is farther than this.
    float minDistanceToShoot = 1.5f;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> shootClips;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected
    Player::IPlayer* player = nullptr;           // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minTimeBetweenSeePlayerReactions",
                &EnemyFollowPlayerShooterBehaviour::minTimeBetweenSeePlayerReactions);
        f.Field("minDistanceToShoot", &EnemyFollowPlayerShooterBehaviour::minDistanceToShoot);
        f.Field("shootClips", &EnemyFollowPlayerShooterBehaviour::shootClips);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyFollowPlayerShooterBehaviour::timeAdapter);
        f.Inject(&EnemyFollowPlayerShooterBehaviour::player);
    }

    EnemyFollowPlayerShooterBehaviour();

    void Awake() override;
    // The reaction clock runs whether or not the behaviour is current.
    void Update() override;

    Engine::Event<>& OnSeePlayerReaction() override { return onSeePlayerReaction_; }
    Engine::Event<>& OnStartFollowingPlayer() override { return onStartFollowingPlayer_; }
    Engine::Event<>& OnStopFollowingPlayer() override { return onStopFollowingPlayer_; }
    bool FollowingPlayer() const override { return updatingPlayerPosition_; }

    // Starts the shooting loop unless one runs.
    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnEndState(Engine::CancellationToken ct) override;
    // Leaving the behaviour stops the loop and raises OnStopFollowingPlayer, not OnEndBehaviour: the
    // orchestrator still listens when it stops the AI, and an end then would start another behaviour.
    void SetBehaviourFinished() override;

    float LastTimeSeePlayerReaction() const { return lastTimeSeePlayerReaction_; }

    // The loop: turn, shoot when the player is far enough, again while he can move.
    Engine::Task<> StartFollowingPlayer(Engine::CancellationToken ct);
    Engine::Task<> FaceTargetAndShoot(Engine::Vector3 destination);

private:
    Engine::Task<> ShootingLoop(Engine::CancellationToken ct);
    // The loop ended by itself: the stop, then the end the orchestrator answers with the EndState entry.
    void EndByItself();
    Engine::Transform& EnemyTransform() const;
    Engine::Vector3 PlayerFeet() const;

    Engine::Event<> onSeePlayerReaction_;
    Engine::Event<> onStartFollowingPlayer_;
    Engine::Event<> onStopFollowingPlayer_;
    bool updatingPlayerPosition_ = false;
    float lastTimeSeePlayerReaction_ = 0.0f;
    Engine::NavMeshAgent* agent_ = nullptr;  // on the enemy, found when created
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
