/*
 * Turns signals from enemies and the player into visible effects and movement: animations,
 * particles, a dropped object, a hidden pause button, enemies sent elsewhere. Components attach
 * their handlers through `bindings_` in Start or Awake, with sources found on their own object, on
 * a parent, through a reference field or through an injected player, and detach them in OnDestroy.
 * Handlers check the things they act on and return without effect when one is missing. Longer
 * actions are started and forgotten, so the code that raised the signal never waits for them.
 */
#include "game/enemy/ai/reactions/EnemyEffectReactions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/ai/reactions/EnemySoundReactions.h"
#include "game/enemy/ai/targets/PlayerTargetBehaviour.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputView.h"

namespace Zundrel::Game::IA::Enemy {
namespace {

// Given to a fixed-time cross-fade, so it is in seconds and does not scale with the length of the
// clip.
constexpr float kStateFadeSeconds = 0.2f;

// Cross-fades to a name drawn from the list; nothing without an animator or a name.
void CrossFadeToRandomName(Engine::Animator* animator, const std::vector<std::string>& names) {
    if (animator == nullptr || names.empty()) {
        return;
    }
    // The size is the upper bound and must never be drawn, as it would index past the end. The
    // empty list was turned away above, so with three names the valid results are 0, 1 and 2.
    const int index = Engine::Random::Range(0, static_cast<int>(names.size()));
    animator->CrossFadeInFixedTime(names[static_cast<size_t>(index)], kStateFadeSeconds);
}

// Gives the raw pointers the animator calls take, in the same order and number. Null entries are
// not filtered out, and the pointers are only borrowed from the component's own references.
std::vector<const Engine::AnimationClip*> ClipList(
    const std::vector<Engine::AssetRef<Engine::AnimationClip>>& clips) {
    std::vector<const Engine::AnimationClip*> list;
    list.reserve(clips.size());
    for (const auto& clip : clips) {
        list.push_back(clip.get());
    }
    return list;
}

}  // namespace

void PlayAnimationOnSeePlayer::Start() {
    // An animator set in the level data wins; the search through the parents only fills an empty
    // reference.
    if (animator.Get() == nullptr) {
        animator = GetComponentInParent<Engine::Animator>();
    }
    bindings_.Add(GetComponentInParent<Abilities::IEnemyAnimator>(),
                  &Abilities::IEnemyAnimator::OnStopWhenSeePlayer, this,
                  &PlayAnimationOnSeePlayer::OnStopWhenSeePlayer);
}

void PlayAnimationOnSeePlayer::OnDestroy() {
    bindings_.Clear();
}

void PlayAnimationOnSeePlayer::OnStopWhenSeePlayer() {
    // A new name is drawn at each signal, so the same one can come up twice running.
    CrossFadeToRandomName(animator.Get(), animationNames);
}

void PlayAnimationOnStopWalking::Start() {
    if (animator.Get() == nullptr) {
        animator = GetComponentInParent<Engine::Animator>();
    }
    bindings_.Add(GetComponentInParent<Abilities::IEnemyAnimator>(),
                  &Abilities::IEnemyAnimator::OnStopWalking, this,
                  &PlayAnimationOnStopWalking::OnStopWalking);
}

void PlayAnimationOnStopWalking::OnDestroy() {
    bindings_.Clear();
}

void PlayAnimationOnStopWalking::OnStopWalking() {
    CrossFadeToRandomName(animator.Get(), animationNames);
}

void PlayAnimationOnStopFollowingPlayer::Start() {
    // Kept from the start for the handler, which acts on the animator facade, while the signal
    // itself comes from the follow behaviour.
    enemyAnimator_ = GetComponentInParent<Abilities::IEnemyAnimator>();
    bindings_.Add(GetComponentInParent<Behaviour::IEnemyFollowPlayerBehaviour>(),
                  &Behaviour::IEnemyFollowPlayerBehaviour::OnStopFollowingPlayer, this,
                  &PlayAnimationOnStopFollowingPlayer::OnStopFollowingPlayer);
}

void PlayAnimationOnStopFollowingPlayer::OnDestroy() {
    bindings_.Clear();
}

void PlayAnimationOnStopFollowingPlayer::OnStopFollowingPlayer() {
    Abilities::IEnemyAnimator* facade = enemyAnimator_.Get();
    if (facade == nullptr) {
        return;
    }
    auto* agent = GetComponentInParent<Engine::NavMeshAgent>();
    // The enemy stops where its navigation agent stands. Without an agent the facade gets a null
    // transform and the call is still made.
    Engine::Transform* where = agent != nullptr ? &agent->transform() : nullptr;
    facade->StopAtTransformAndPlayCustomAnimation(where, ClipList(animationClips), walkAfter, 0.0f).Forget();
}

void PlayParticleSystemOnStunPlayer::Start() {
    bindings_.Add(player, &Player::IPlayer::OnPlayerStun, this,
                  &PlayParticleSystemOnStunPlayer::OnPlayerStun);
}

void PlayParticleSystemOnStunPlayer::OnDestroy() {
    bindings_.Clear();
}

void PlayParticleSystemOnStunPlayer::OnPlayerStun() {
    Engine::SceneObject* killPoint = killTransform.Get();
    Engine::ParticleEffect* effect = ps.Get();
    // The player reference is tested before it is dereferenced for the distance check, so the
    // order of these conditions matters. A stun away from the kill point belongs to some other
    // enemy or place and shows nothing here.
    if (killPoint == nullptr || effect == nullptr || player == nullptr ||
        !PlayerNearKillPoint(*player, killPoint->transform())) {
        return;
    }
    // A stun during a running effect restarts it: it is stopped first, so that Play begins a new
    // run.
    if (effect->isPlaying()) {
        effect->Stop();
    }
    effect->Play();
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Vorn::Code::VFX {

void PlayParticleSystemOnStunPlayerNoDependencies::OnPlayerStun() {
    // Unlike the component above, a running effect is left to finish, and no kill point is
    // checked.
    if (Zundrel::Engine::ParticleEffect* effect = ps.Get(); effect != nullptr && !effect->isPlaying()) {
        effect->Play();
    }
}

}  // namespace Vorn::Code::VFX

namespace Zundrel::Game::IA::Enemy {

void EnemyDoAnimationOnHearNoise::Start() {
    bindings_.Add(GetComponentInParent<IEnemyListenNoiseAbility>(), &IEnemyListenNoiseAbility::OnHearNoise,
                  this, &EnemyDoAnimationOnHearNoise::OnHearNoise);
}

void EnemyDoAnimationOnHearNoise::OnDestroy() {
    bindings_.Clear();
}

void EnemyDoAnimationOnHearNoise::OnHearNoise(Engine::Vector3 position, Scene::Location) {
    // The distance is taken from this component's own transform, and the limit itself still
    // counts: with 5, a noise at exactly 5 plays the animation and one at 5.1 does not. The
    // location of the noise plays no part.
    if (glm::distance(position, transform().position()) > distanceToDoAnimation) {
        return;
    }
    if (auto* facade = GetComponentInParent<Abilities::IEnemyAnimator>()) {
        facade->PlayCustomAnimation(ClipList(clips), true).Forget();
    }
}

void EnemyDropObjectOnHearNoise::Start() {
    bindings_.Add(GetComponentInParent<IEnemyListenNoiseAbility>(), &IEnemyListenNoiseAbility::OnHearNoise,
                  this, &EnemyDropObjectOnHearNoise::OnHearNoise);
}

void EnemyDropObjectOnHearNoise::OnDestroy() {
    bindings_.Clear();
}

void EnemyDropObjectOnHearNoise::OnHearNoise(Engine::Vector3 position, Scene::Location) {
    Engine::SceneObject* object = objectToDrop.Get();
    // An object that is switched off is left alone, as is any noise beyond the distance.
    if (object == nullptr || !object->activeSelf() ||
        glm::distance(position, transform().position()) > distanceToDoAnimation) {
        return;
    }
    Engine::Rigidbody* body = objectToDropRigibody.Get();
    if (body != nullptr) {
        // A kinematic body ignores forces and gravity, so physics must take over for the object to
        // fall.
        body->isKinematic = false;
    }
    // Off its parent the object no longer follows the enemy's movement. This happens even without
    // a rigidbody, in which case nothing here makes it fall.
    object->transform().SetParent(nullptr);
    if (body != nullptr) {
        body->AddForce(Engine::Vector3(0.0f));
    }
}

void HidePauseButtonOnPlayerCatched::Start() {
    if (player == nullptr) {
        return;
    }
    // The catch is signalled by the target component on the player's own object, so that object is
    // reached through the player's transform.
    Engine::SceneObject& playerObject = player->PlayerTransform().Owner();
    bindings_.Add(playerObject.GetComponent<PlayerTargetBehaviour>(), &ITarget::OnBeCatched, this,
                  &HidePauseButtonOnPlayerCatched::OnBeCatched);
}

void HidePauseButtonOnPlayerCatched::OnDestroy() {
    bindings_.Clear();
}

void HidePauseButtonOnPlayerCatched::OnBeCatched() {
    // Looked up at each catch and not kept from Start, so the button hidden is the one of the
    // control scheme in use at that moment. Each step of the chain may give null.
    Input::IGameInputController* scheme =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    Views::Input::IGameInputView* pause = scheme != nullptr ? scheme->PauseGameInputView() : nullptr;
    if (pause == nullptr) {
        return;
    }
    Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
    pause->Hide(std::move(token)).Forget();
}

void MoveEnemyToPositionOnSeePlayer::Awake() {
    // The sight must sit on this same object; parents are not searched.
    bindings_.Add(gameObject().GetComponent<IEnemySeeTarget>(), &IEnemySeeTarget::OnTargetSeen, this,
                  &MoveEnemyToPositionOnSeePlayer::OnTargetSeen);
}

void MoveEnemyToPositionOnSeePlayer::OnDestroy() {
    bindings_.Clear();
}

void MoveEnemyToPositionOnSeePlayer::OnTargetSeen() {
    Engine::SceneObject* spot = transformWhereMove.Get();
    if (spot == nullptr) {
        return;
    }
    for (const auto& enemyRef : enemiesToMove) {
        Engine::SceneObject* enemy = enemyRef.Get();
        if (enemy == nullptr) {
            continue;
        }
        const auto* changer = enemy->GetComponent<ILocationChanger>();
        auto* walker = enemy->GetComponent<IEnemyWalker>();
        // An enemy already in the wanted place is not sent again. With locationWhereMove at
        // SilentLocation, one that reports Initial is moved and one that reports SilentLocation
        // stays. An enemy lacking either component is skipped without stopping the loop.
        if (changer != nullptr && changer->Location() != locationWhereMove && walker != nullptr) {
            // The walks are not awaited, so all the chosen enemies set off in the same pass.
            walker->MoveToTransform(spot->transform(), locationWhereMove).Forget();
        }
    }
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Abilities {

void RunAwaySetWalkerFarthestDestinationOnSeeTarget::Start() {
    bindings_.Add(seeTargetAbility.Get(), &IEnemySeeTarget::OnTargetSeen, this,
                  &RunAwaySetWalkerFarthestDestinationOnSeeTarget::OnTargetSeen);
}

void RunAwaySetWalkerFarthestDestinationOnSeeTarget::OnDestroy() {
    bindings_.Clear();
}

// Picks the point farthest from the target's feet in a straight line and gives the walker a path
// to it. The length of the walk is not weighed, and if no path is found the next farthest point is
// not tried: the walker keeps the destination it had.
void RunAwaySetWalkerFarthestDestinationOnSeeTarget::OnTargetSeen() {
    SeeTargetAbility* sight = seeTargetAbility.Get();
    const ITarget* target = sight != nullptr ? sight->CurrentTarget() : nullptr;
    if (target == nullptr || transformsToRunAway.empty()) {
        return;
    }
    const Engine::Transform* feetTransform = target->FeetPosition();
    if (feetTransform == nullptr) {
        return;
    }
    const Engine::Vector3 feet = feetTransform->position();
    Engine::SceneObject* farthest = nullptr;
    float farthestDistance = 0.0f;
    for (const auto& pointRef : transformsToRunAway) {
        Engine::SceneObject* point = pointRef.Get();
        if (point == nullptr) {
            continue;
        }
        const float distance = glm::distance(point->transform().position(), feet);
        // The null test accepts the first usable point even at distance 0. The strict comparison
        // keeps the earlier of two equals: distances 4, 9 and 9 choose the second point.
        if (farthest == nullptr || distance > farthestDistance) {
            farthest = point;
            farthestDistance = distance;
        }
    }
    PathCalculatorAbilityNavigation* calculator = pathCalculator.Get();
    EnemyWalkerNavigation* walker = walkerNavigation.Get();
    // Still null here when every entry of the list resolved to null.
    if (farthest == nullptr || calculator == nullptr) {
        return;
    }
    const Engine::Vector3 destination = farthest->transform().position();
    if (auto path = calculator->CalculatePath(destination); path.has_value() && walker != nullptr) {
        walker->SetDestination(*path, destination);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities

namespace Zundrel::Game::IA::Enemy::Behaviour {

void ActiveObjectWhileSleeping::Start() {
    // Both signals come from the one rest behaviour on this object, so start and stop always speak
    // of the same enemy.
    auto* behaviour = gameObject().GetComponent<IEnemyRestBehaviour>();
    bindings_.Add(behaviour, &IEnemyRestBehaviour::OnStartResting, this,
                  &ActiveObjectWhileSleeping::OnStartResting);
    bindings_.Add(behaviour, &IEnemyRestBehaviour::OnStopResting, this,
                  &ActiveObjectWhileSleeping::OnStopResting);
}

void ActiveObjectWhileSleeping::OnDestroy() {
    bindings_.Clear();
}

void ActiveObjectWhileSleeping::SetActive(bool value) {
    // Resolved at each call, so an object that is gone by then is passed over.
    if (Engine::SceneObject* object = objectToActive.Get()) {
        object->SetActive(value);
    }
}

void SetAnimatorBooleanParameterOnResting::Start() {
    // Taken from a reference field, so this component need not sit on the resting enemy's object.
    EnemyRestBehaviour* behaviour = restBehaviour.Get();
    bindings_.Add(behaviour, &IEnemyRestBehaviour::OnStartResting, this,
                  &SetAnimatorBooleanParameterOnResting::OnStartResting);
    bindings_.Add(behaviour, &IEnemyRestBehaviour::OnStopResting, this,
                  &SetAnimatorBooleanParameterOnResting::OnStopResting);
}

void SetAnimatorBooleanParameterOnResting::OnDestroy() {
    bindings_.Clear();
}

void SetAnimatorBooleanParameterOnResting::SetBool(bool value) {
    if (Engine::Animator* target = animator.Get()) {
        // The value stays set in the animator until the next call, so the start of a rest needs
        // its matching stop to clear it.
        target->SetBool(parameter, value);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
