/*
 * Implements three ways of resting: asleep on the spot, awake at a chosen spot, and busy walking
 * between destinations. Each first awaits EnemyBehaviour::BeginBehaviour and then drives the
 * animator and raises eye and target events for others to act on. Waking by noise is a sequence
 * that spans a wait for getting up, guarded by wakingUp_.
 */
#include "game/enemy/ai/behaviours/rest/EnemyRestBehaviour.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void EnemyRestBehaviour::Awake() {
    locationChanger_ = GetComponentInParent<ILocationChanger>();
}

Engine::Task<> EnemyRestBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                  Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    onStartResting_.Invoke();
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->Sleep();
    }
    OnCloseEyes().Invoke();
}

bool EnemyRestBehaviour::HeadsForNoise(Scene::Location noiseLocation) const {
    // Without a location changer no noise attracts the enemy, though it still gets up and answers
    // with the hear-noise state.
    const ILocationChanger* changer = locationChanger_.Get();
    return changer != nullptr && changer->Location() == noiseLocation;
}

Engine::Task<State> EnemyRestBehaviour::DoOnHearNoise(Engine::Vector3 noisePosition,
                                                      Scene::Location noiseLocation,
                                                      Engine::CancellationToken ct) {
    // While the first noise's call is suspended in GetUp, a further one gets the current state
    // back and raises no second stop-resting event.
    if (wakingUp_) {
        co_return myState_;
    }
    // Fixed before the wait, so nothing that changes while the enemy gets up can alter the answer.
    const State answer = GetNextState(Transition::HearNoise);
    onStopResting_.Invoke();
    // Must be set before the co_await, because other calls can arrive while this one is suspended.
    wakingUp_ = true;
    if (enemyAnimator_ != nullptr) {
        co_await enemyAnimator_->GetUp(ct);
    }
    wakingUp_ = false;
    OnOpenEyes().Invoke();
    if (HeadsForNoise(noiseLocation)) {
        OnTargetNewPositionFound().Invoke(noisePosition);
    }
    co_return answer;
}

Engine::Task<> EnemyRestOpenEyesBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                          Engine::CancellationToken cancellationToken) {
    // Calls EnemyBehaviour directly and skips the parent's version, which would put the enemy to
    // sleep and close its eyes.
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    OnStartResting().Invoke();
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking();
    }
    if (Engine::SceneObject* spot = transformWhereRest.Get()) {
        OnTargetNewPositionFound().Invoke(spot->transform().position());
    } else {
        Engine::Log::Error(gameObject().name + ": EnemyRestOpenEyesBehaviour has no transformWhereRest");
    }
}

Engine::Task<State> EnemyRestOpenEyesBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StopWalking();
    }
    return Engine::FromResult(GetNextState(Transition::TargetReached));
}

void EnemyRestDoingStuffBehabiour::SetNextDestination(Engine::Transform* destinationTransform) {
    // Keeps the owning scene object, not the transform. Null clears the destination, and later
    // arrivals then raise no target.
    nextDestination_ = destinationTransform != nullptr ? &destinationTransform->Owner() : nullptr;
}

Engine::Task<> EnemyRestDoingStuffBehabiour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                            Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->Sleep();
    }
    OnOpenEyes().Invoke();
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
    // SetNextDestination only stores what it is given, so a destination handed over during this
    // call starts no walk by itself; DoOnTargetReached raises it.
    if (NPCDestinationsManager* manager = destinationsManager.Get()) {
        manager->GoToNextDestination();
    }
}

Engine::Task<State> EnemyRestDoingStuffBehabiour::DoOnTargetReached(Engine::CancellationToken) {
    if (Engine::SceneObject* destination = nextDestination_.Get()) {
        OnTargetNewPositionFound().Invoke(destination->transform().position());
        OnOpenEyes().Invoke();
    }
    return Engine::FromResult(GetNextState(Transition::TargetReached));
}

Engine::Task<State> EnemyRestDoingStuffBehabiour::DoOnHearNoise(Engine::Vector3 noisePosition,
                                                                Scene::Location,
                                                                Engine::CancellationToken ct) {
    // This class does not derive from EnemyRestBehaviour and has its own flag and events, so a
    // change to one waking sequence has to be repeated in the other.
    if (wakingUp_) {
        co_return myState_;
    }
    const State answer = GetNextState(Transition::HearNoise);
    onStopResting_.Invoke();
    wakingUp_ = true;
    if (enemyAnimator_ != nullptr) {
        co_await enemyAnimator_->GetUp(ct);
    }
    wakingUp_ = false;
    OnOpenEyes().Invoke();
    // Raised without a location check, and only after getting up, so the walk does not start while
    // the enemy is still rising.
    OnTargetNewPositionFound().Invoke(noisePosition);
    co_return answer;
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
