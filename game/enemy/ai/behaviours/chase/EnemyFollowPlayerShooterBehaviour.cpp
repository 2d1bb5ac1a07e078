/*
 * Makes an enemy turn towards the player and shoot, pass after pass, for as long as the player can
 * move. BeginBehaviour starts a detached loop unless one is running, and updatingPlayerPosition_
 * both marks that loop and stops it. The loop ends in one of two ways: a handler clears the flag
 * and raises the stop event, or the player can no longer move and EndByItself raises the end event
 * as well.
 */
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerShooterBehaviour.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

EnemyFollowPlayerShooterBehaviour::EnemyFollowPlayerShooterBehaviour() {
    // EnemyFollowPlayerBehaviour claims the same State, so if a provider lists both, the earlier
    // record is the one used.
    myState_ = State::FollowPlayer;
}

void EnemyFollowPlayerShooterBehaviour::Awake() {
    // On the enemy's object, or on the enemy above the behaviour's own object.
    agent_ = GetComponentInParent<Engine::NavMeshAgent>();
}

void EnemyFollowPlayerShooterBehaviour::Update() {
    if (lastTimeSeePlayerReaction_ < minTimeBetweenSeePlayerReactions) {
        // Capped at exactly the minimum, since ShootingLoop tests the clock for equality.
        lastTimeSeePlayerReaction_ =
            std::min(lastTimeSeePlayerReaction_ + world().clock.deltaTime, minTimeBetweenSeePlayerReactions);
    }
}

Engine::Transform& EnemyFollowPlayerShooterBehaviour::EnemyTransform() const {
    // Turning and measuring apply to the body that carries the agent; without an agent the
    // behaviour's own transform stands in.
    return agent_ != nullptr ? agent_->transform() : transform();
}

Engine::Vector3 EnemyFollowPlayerShooterBehaviour::PlayerFeet() const {
    // Needs a player: StartFollowingPlayer returns before the loop when there is none. Without a
    // feet transform the player's own position is the aim.
    const ITarget* target = player->TargetBehaviour();
    const Engine::Transform* feet = target != nullptr ? target->FeetPosition() : nullptr;
    return feet != nullptr ? feet->position() : player->PlayerTransform().position();
}

Engine::Task<> EnemyFollowPlayerShooterBehaviour::BeginBehaviour(
    Abilities::IEnemyAnimator* enemyAnimator, Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    // A begin during a running loop only renews the animator; it starts no second loop and raises
    // no second start event.
    if (!updatingPlayerPosition_) {
        StartFollowingPlayer(cancellationToken).Forget();
        onStartFollowingPlayer_.Invoke();
    }
}

Engine::Task<State> EnemyFollowPlayerShooterBehaviour::DoOnEndState(Engine::CancellationToken) {
    updatingPlayerPosition_ = false;
    onStopFollowingPlayer_.Invoke();
    return Engine::FromResult(GetNextState(Transition::EndState));
}

void EnemyFollowPlayerShooterBehaviour::SetBehaviourFinished() {
    updatingPlayerPosition_ = false;
    onStopFollowingPlayer_.Invoke();
}

void EnemyFollowPlayerShooterBehaviour::EndByItself() {
    // Cleared before the events, so a listener that begins the behaviour again from OnEndBehaviour
    // finds no loop marked as running.
    updatingPlayerPosition_ = false;
    onStopFollowingPlayer_.Invoke();
    OnEndBehaviour().Invoke();
}

Engine::Task<> EnemyFollowPlayerShooterBehaviour::StartFollowingPlayer(Engine::CancellationToken ct) {
    if (updatingPlayerPosition_ || player == nullptr) {
        co_return;
    }
    if (!player->CanMove()) {
        EndByItself();
        co_return;
    }
    // Set before the first await, so that another call during the reaction turns back at the check
    // above.
    updatingPlayerPosition_ = true;
    try {
        co_await ShootingLoop(std::move(ct));
    } catch (...) {
        // A reaction cut by the end of the day: the next begin must be able to start the loop again.
        updatingPlayerPosition_ = false;
        throw;
    }
}

Engine::Task<> EnemyFollowPlayerShooterBehaviour::ShootingLoop(Engine::CancellationToken ct) {
    if (lastTimeSeePlayerReaction_ == minTimeBetweenSeePlayerReactions) {
        onSeePlayerReaction_.Invoke();
        if (enemyAnimator_ != nullptr) {
            co_await enemyAnimator_->SeePlayerReaction(ct);
        }
    }
    // Reset even when no reaction was played: a loop started with the clock at 6 of 10 seconds
    // sets it back to 0, so the gap is measured from the last start.
    lastTimeSeePlayerReaction_ = 0.0f;
    // The flag is read only between passes, so a turn or shot under way is finished first. The aim
    // is read anew for each pass and stays fixed during its turn.
    while (updatingPlayerPosition_ && player->CanMove()) {
        co_await FaceTargetAndShoot(PlayerFeet());
    }
    // Left by the orchestrator, the behaviour has said its stop already and nobody listens to its end.
    if (updatingPlayerPosition_) {
        EndByItself();
    }
}

Engine::Task<> EnemyFollowPlayerShooterBehaviour::FaceTargetAndShoot(Engine::Vector3 destination) {
    Engine::Transform& enemy = EnemyTransform();
    Engine::Vector3 direction = destination - enemy.position();
    // Drops the height difference so that the enemy turns about the vertical axis only and does
    // not tilt towards a player on a ledge.
    direction.y = 0.0f;
    const Engine::Quaternion heading =
        direction == Engine::Vector3(0.0f) ? enemy.rotation() : Engine::Math::LookRotation(direction);
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        // Awaited without the caller's cancellation, so a turn that has begun runs its full time.
        co_await Utils::Extensions::DOAsync(tweens->Rotate(enemy, heading, kTurnSeconds),
                                            Engine::CancellationToken::None());
    } else if (timeAdapter != nullptr) {
        // Without tweens the pass still takes its time, or the loop would never let a frame go.
        enemy.SetRotation(heading);
        co_await timeAdapter->Delay(Utils::TimeSpan(kTurnSeconds));
    }
    Player::IPlayerMovement* movement = player->PlayerMovement();
    const Engine::CharacterController* body = movement != nullptr ? movement->CharacterController() : nullptr;
    if (body == nullptr || enemyAnimator_ == nullptr) {
        co_return;
    }
    // Shoots only from farther away than the minimum, measured after the turn and with height
    // included. With a minimum of 5, a distance of exactly 5 brings no shot and the pass ends with
    // the turn.
    if (glm::distance(enemy.position(), body->transform().position()) > minDistanceToShoot) {
        std::vector<const Engine::AnimationClip*> clips;
        clips.reserve(shootClips.size());
        for (const auto& clip : shootClips) {
            // The list borrows the clips, so shootClips has to keep them alive while the animation
            // plays.
            clips.push_back(clip.get());
        }
        // Where the enemy stands: its own transform, so the stop neither moves nor turns it.
        co_await enemyAnimator_->StopAtTransformAndPlayCustomAnimation(&enemy, std::move(clips), false, 0.0f);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
