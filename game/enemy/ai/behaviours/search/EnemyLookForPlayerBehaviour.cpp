/*
 * Beginning this search state picks a destination from the zone graph and announces it through an
 * event; the handlers for seeing, hearing and arriving then answer with the next state for their
 * transition. No path is followed here: the position goes out through OnTargetNewPositionFound,
 * and the animator is told to start walking. The flag lookingForPlayer_ goes up on begin and comes
 * down on a sighting, an arrival or a finish, while a noise leaves it as it was.
 */
#include "game/enemy/ai/behaviours/search/EnemyLookForPlayerBehaviour.h"

#include "engine/async/TaskCompletionSource.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void EnemyLookForPlayerBehaviour::Awake() {
    zoneDetector_ = GetComponentInParent<IZoneDetector>();
}

Engine::Task<> EnemyLookForPlayerBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                           Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    OnOpenEyes().Invoke();
    lookingForPlayer_ = true;
    IEnemyWalker* walker = enemyAnimator_ != nullptr ? enemyAnimator_->EnemyWalker() : nullptr;
    if (walker != nullptr) {
        // Must be read before the new target is announced, because a listener may redirect the
        // walker and its old aim would be lost. Without a walker the value of the previous search
        // stays, or the zero vector on a first search.
        playerLastSeenPosition_ = walker->Destination();
    }
    IZoneDetector* detector = zoneDetector_.Get();
    const Scene::ZoneWaypointData* destination =
        zonesDataProvider != nullptr && detector != nullptr
            ? zonesDataProvider->GetDestinationToSearch(*detector, playerLastSeenPosition_)
            : nullptr;
    if (destination != nullptr) {
        OnTargetNewPositionFound().Invoke(destination->Position());
    }
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
}

Engine::Task<State> EnemyLookForPlayerBehaviour::DoOnSeePlayer(Engine::CancellationToken) {
    lookingForPlayer_ = false;
    return Engine::FromResult(GetNextState(Transition::SeePlayer));
}

Engine::Task<State> EnemyLookForPlayerBehaviour::DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location,
                                                               Engine::CancellationToken) {
    // The answer is looked up before the event is raised, so nothing a listener does can alter it.
    const State answer = GetNextState(Transition::HearNoise);
    OnTargetNewPositionFound().Invoke(noisePosition);
    return Engine::FromResult(answer);
}

Engine::Task<State> EnemyLookForPlayerBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    lookingForPlayer_ = false;
    return Engine::FromResult(GetNextState(Transition::TargetReached));
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
