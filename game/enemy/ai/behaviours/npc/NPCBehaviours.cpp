/*
 * Drives the non-hostile characters: one that walks to places handed to it, one that runs after
 * the player, and two that rest. Each begin awaits the common EnemyBehaviour begin, then sets the
 * pose or movement and raises an eyes event. The reactions do their work, such as a fright, a
 * pause or a new target position, before they give the next state, so the state change waits for
 * them. Eyes are closed ahead of a fright and opened again by a later begin or arrival.
 */
#include "game/enemy/ai/behaviours/npc/NPCBehaviours.h"

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {
namespace {

// Farther than this from the player, a companion that sees him runs again.
constexpr float kRunAgainMetres = 1.5f;
// In seconds, while the pause below is in milliseconds, because it goes to Delay without a
// TimeSpan.
constexpr float kOpenEyesEverySeconds = 1.5f;
constexpr int kLookAroundAtArrivalMs = 1500;

// Turns asset references into the plain pointers the animator takes, in the same order. The
// pointers own nothing, so the references must outlive their use.
std::vector<const Engine::AnimationClip*> Clips(
    const std::vector<Engine::AssetRef<Engine::AnimationClip>>& refs) {
    std::vector<const Engine::AnimationClip*> clips;
    clips.reserve(refs.size());
    for (const auto& clip : refs) {
        clips.push_back(clip.get());
    }
    return clips;
}

}  // namespace

void NPCGoToCheckLocationBehaviour::Awake() {
    myState_ = State::GoToCheckLocation;
}

Engine::Task<> NPCGoToCheckLocationBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                             Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(false);
    }
    OnOpenEyes().Invoke();
}

Engine::Task<State> NPCGoToCheckLocationBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    // The destination is not cleared after use, so the next arrival hands out the same one until
    // SetNextDestination changes it. With none set, the character gets no new position but the
    // transition is still answered.
    if (const Engine::SceneObject* destination = nextDestination_.Get()) {
        OnTargetNewPositionFound().Invoke(destination->transform().position());
        OnOpenEyes().Invoke();
    }
    return Engine::FromResult(GetNextState(Transition::TargetReached));
}

Engine::Task<State> NPCGoToCheckLocationBehaviour::DoOnSeePlayer(Engine::CancellationToken ct) {
    OnCloseEyes().Invoke();
    co_await GetScared(ct);
    co_return GetNextState(Transition::SeePlayer);
}

void NPCGoToCheckLocationBehaviour::SetNextDestination(Engine::Transform* destinationTransform) {
    // Keeps the object that owns the transform, not the transform itself; null clears the
    // destination.
    nextDestination_ = destinationTransform != nullptr ? &destinationTransform->Owner() : nullptr;
}

Engine::Task<> NPCGoToCheckLocationBehaviour::GetScared(Engine::CancellationToken cancellationToken) {
    // When a fright is already playing, DoOnSeePlayer gets past its await at once and answers
    // while the first reaction still runs.
    if (gettingScared_) {
        co_return;
    }
    gettingScared_ = true;
    if (enemyAnimator_ != nullptr) {
        co_await enemyAnimator_->SeePlayerReaction(cancellationToken);
    }
    gettingScared_ = false;
}

Engine::Task<> NPCFollowPlayerBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                        Engine::CancellationToken cancellationToken) {
    // Calls the common begin directly and not the one of EnemyFollowPlayerBehaviour, so the follow
    // target, the run and the start event are all set up here.
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    // The target must be in place before StartFollowingPlayer below sets off after it.
    SetFollowTarget(player != nullptr ? player->TargetBehaviour() : nullptr);
    OnOpenEyes().Invoke();
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StartWalking(true);
    }
    // Both loops run beside this begin. The eyes loop tests FollowingPlayer() before its first
    // wait, so the following is started ahead of it.
    StartFollowingPlayer(cancellationToken).Forget();
    OpenEyesEachSeconds(kOpenEyesEverySeconds, cancellationToken).Forget();
    OnStartFollowingPlayer().Invoke();
}

// Waits first and opens after: with 1.5 the openings fall at about 1.5 s, 3 s and 4.5 s, the one
// at time zero being the begin's own. The condition is tested only before a wait, so one more
// opening can follow the end of the chase.
Engine::Task<> NPCFollowPlayerBehaviour::OpenEyesEachSeconds(float seconds, Engine::CancellationToken ct) {
    while (FollowingPlayer()) {
        co_await timeAdapter->Delay(Utils::TimeSpan(seconds), ct);
        OnOpenEyes().Invoke();
    }
}

Engine::Task<State> NPCFollowPlayerBehaviour::DoOnTargetReached(Engine::CancellationToken) {
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->StopWalking();
    }
    // No token is passed, so leaving the behaviour does not cut this pause short.
    co_await timeAdapter->Delay(kLookAroundAtArrivalMs);
    OnOpenEyes().Invoke();
    co_return GetNextState(Transition::TargetReached);
}

Engine::Task<State> NPCFollowPlayerBehaviour::DoOnSeePlayer(Engine::CancellationToken ct) {
    Player::IPlayerMovement* movement = player != nullptr ? player->PlayerMovement() : nullptr;
    const Engine::CharacterController* body = movement != nullptr ? movement->CharacterController() : nullptr;
    IEnemyWalker* walker = enemyAnimator_ != nullptr ? enemyAnimator_->EnemyWalker() : nullptr;
    // The arrival stopped the walk, so the run has to be started again once the player has moved
    // off: at 2 m it starts, at exactly 1.5 m it does not. If any link to the two positions is
    // missing, only this step is skipped and the inherited reaction still runs.
    if (body != nullptr && walker != nullptr &&
        glm::distance(body->transform().position(), walker->Position()) > kRunAgainMetres) {
        enemyAnimator_->StartWalking(true);
    }
    return EnemyFollowPlayerBehaviour::DoOnSeePlayer(ct);
}

void NPCRestBehaviour::Awake() {
    myState_ = State::Rest;
}

Engine::Task<> NPCRestBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    if (enemyAnimator_ != nullptr) {
        enemyAnimator_->Rest();
    }
    OnOpenEyes().Invoke();
}

Engine::Task<State> NPCRestBehaviour::DoOnSeePlayer(Engine::CancellationToken) {
    OnCloseEyes().Invoke();
    if (enemyAnimator_ != nullptr) {
        // A local of the coroutine, so the list stays alive while the fright is awaited.
        const std::vector<const Engine::AnimationClip*> clips = Clips(scareRestingClips);
        Engine::Task<bool> fright =
            enemyAnimator_->StopAtTransformAndPlayCustomAnimation(&transform(), clips, true, 0.0f);
        co_await fright;
    }
    // Added only after the fright has played out, at the place where the character rests.
    noiseManager->AddNoise(transform().position(), Environment::Noise::NoiseIntensity::Alarm);
    co_return GetNextState(Transition::SeePlayer);
}

void NPCRestInteractableBehaviour::Awake() {
    myState_ = State::Rest;
}

Engine::Task<> NPCRestInteractableBehaviour::BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                                            Engine::CancellationToken cancellationToken) {
    co_await EnemyBehaviour::BeginBehaviour(enemyAnimator, cancellationToken);
    // Pairs with OnStopResting, which SetBehaviourFinished raises when the behaviour is left.
    onStartResting_.Invoke();
    OnCloseEyes().Invoke();
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
