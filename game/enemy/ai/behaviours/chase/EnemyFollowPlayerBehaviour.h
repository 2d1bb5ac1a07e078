#pragma once

#include <cstdint>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Engine {
class NavMeshAgent;
}

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The chase: the enemy runs after the target it sees, re-aims at its feet every period and gives up a few
// seconds after it lost sight of it. Before the run it may react to the sighting, at most once a period.
class EnemyFollowPlayerBehaviour : public EnemyBehaviour, public IEnemyFollowPlayerBehaviour {
public:
    float secondsBetweenFollowingChecking = 0.5f;
    float secondsToForgetPlayer = 4.0f;
    float minTimeBetweenSeePlayerReactions = 10.0f;

    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("secondsBetweenFollowingChecking",
                &EnemyFollowPlayerBehaviour::secondsBetweenFollowingChecking);
        f.Field("secondsToForgetPlayer", &EnemyFollowPlayerBehaviour::secondsToForgetPlayer);
        f.Field("minTimeBetweenSeePlayerReactions",
                &EnemyFollowPlayerBehaviour::minTimeBetweenSeePlayerReactions);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyFollowPlayerBehaviour::timeAdapter);
    }

    EnemyFollowPlayerBehaviour();

    void Awake() override;
    // The reaction clock runs whether or not the chase is current.
    void Update() override;

    Engine::Event<>& OnSeePlayerReaction() override { return onSeePlayerReaction_; }
    Engine::Event<>& OnStartFollowingPlayer() override { return onStartFollowingPlayer_; }
    Engine::Event<>& OnStopFollowingPlayer() override { return onStopFollowingPlayer_; }
    bool FollowingPlayer() const override { return updatingPlayerPosition_; }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnStopSeeingPlayer(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnEndState(Engine::CancellationToken ct) override;
    // The chase ends only by its own countdown.
    Engine::Task<> ForceEndBehaviour() override { return Engine::CompletedTask(); }

    void StopFollowingPlayer();
    float CountdownToForgetPlayer() const { return countdownToForgetPlayer_; }
    float LastTimeSeePlayerReaction() const { return lastTimeSeePlayerReaction_; }

protected:
    virtual void GoToPlayer();
    // Whether the agent is crossing an off-mesh link (climbing, teleporting) now.
    virtual bool AgentOnOffMeshLink() const;
    // The re-targeting loop; a newer loop makes the older ones end at their next check.
    virtual Engine::Task<> StartFollowingPlayer(Engine::CancellationToken ct);
    // The target the chase runs after from now on (a companion follows the player, not what it saw).
    void SetFollowTarget(ITarget* target) { target_ = target; }

private:
    Engine::Event<> onSeePlayerReaction_;
    Engine::Event<> onStartFollowingPlayer_;
    Engine::Event<> onStopFollowingPlayer_;
    bool updatingPlayerPosition_ = false;
    bool playerLost_ = true;
    float countdownToForgetPlayer_ = 0.0f;
    float lastTimeSeePlayerReaction_ = 0.0f;
    uint64_t loopGeneration_ = 0;
    Engine::InterfaceRef<ITarget> target_;
    IEnemySeeTarget* seeTarget_ = nullptr;
    Engine::NavMeshAgent* agent_ = nullptr;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
