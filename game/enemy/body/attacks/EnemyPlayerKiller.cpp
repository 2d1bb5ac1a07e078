/*
 * Plays out what follows a catch: a kill, a stun, or a hunted character's halt. In a kill, the
 * killer takes the target from the sight and stores it, raises the opening event if it is the
 * player, and awaits the hitter, which reads the stored target back through the killer before
 * playing the attack. The stunner runs apart from them and guards itself with a flag across its
 * waits. All of them reach the enemy's animations through its animator facade and skip the
 * animation when there is none.
 */
#include "game/enemy/body/attacks/EnemyPlayerKiller.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/trace/Trace.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/IGameInputView.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::IA::Enemy {

namespace {

constexpr float kAttackFade = 0.1f;

Abilities::IEnemyAnimator* FacadeOn(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* found = object.Get();
    return found != nullptr ? found->GetComponent<Abilities::IEnemyAnimator>() : nullptr;
}

}  // namespace

void PlayCatchAnimation(Abilities::IEnemyAnimator& facade) {
    // The facade's own, so that its variants choose their states.
    if (auto* ability = dynamic_cast<Abilities::EnemyAnimatorAbility*>(&facade)) {
        ability->PlayCatchAnimation();
        return;
    }
    // Raised before the animator is looked at, so listeners hear of the attempt even when nothing
    // can be played.
    facade.OnTryCatchPlayer().Invoke();
    Engine::Animator* animator = facade.Animator();
    if (animator == nullptr) {
        return;
    }
    animator->SetBool("attacking", true);
    // Climbing is tested first: an enemy with both bools set plays the climbing attack.
    if (animator->GetBool("climb")) {
        animator->Play("AttackClimbing");
    } else if (animator->GetBool("crouch")) {
        animator->Play("CrouchAttack");
    } else {
        animator->Play("Attack");
    }
}

// --- hitter

void EnemyPlayerHitter::Start() {
    // The killer is the hitter's source for the target. Until it is found here, KillPlayer sees no
    // target and ends at once.
    killer_ = GetComponentInParent<IEnemyPlayerKiller>();
}

Abilities::IEnemyAnimator* EnemyPlayerHitter::Facade() const {
    return FacadeOn(enemyAnimatorAbility);
}

Engine::Animator* EnemyPlayerHitter::AnimatorOf() const {
    Abilities::IEnemyAnimator* facade = Facade();
    return facade != nullptr ? facade->Animator() : nullptr;
}

// Compares identity, not kind. A null target is refused first, so it cannot match a player whose
// own target is null.
bool EnemyPlayerHitter::IsPlayerTarget(const ITarget* target) const {
    return target != nullptr && player != nullptr && player->TargetBehaviour() == target;
}

Engine::Task<> EnemyPlayerHitter::KillPlayer(Engine::Vector3, Engine::CancellationToken token) {
    IEnemyPlayerKiller* killer = killer_.Get();
    ITarget* target = killer != nullptr ? killer->LastTargetKilled() : nullptr;
    if (target == nullptr || !target->Alive()) {
        co_return;
    }
    const bool playerTarget = IsPlayerTarget(target);
    Engine::Animator* animator = AnimatorOf();
    if (playerTarget) {
        if (Player::IItemsSelector* selector = player->ItemsSelector()) {
            selector->Stop();
        }
        Input::IGameInputController* controls = gameInputControllerManager != nullptr
                                                    ? gameInputControllerManager->GameInputController()
                                                    : nullptr;
        if (Views::Input::IGameInputView* pause =
                controls != nullptr ? controls->PauseGameInputView() : nullptr) {
            // Not awaited, so the attack starts without waiting for the pause view. The empty
            // token keeps a cancelled kill from cancelling the hiding.
            pause->Hide(Engine::CancellationToken::None()).Forget();
        }
        // Nothing in this method turns moving and looking back on; they are still off when the
        // attack ends.
        player->SetCanMove(false);
        player->SetCanLook(false);
        const bool climbing = animator != nullptr && animator->GetBool("climb");
        if (Player::IPlayerCamera* camera = player->PlayerCamera(); camera != nullptr && !climbing) {
            Engine::Vector3 look = camera->Transform().position();
            // Taking the enemy's own height keeps the turn level. With the enemy at (0, 0, 0) and
            // the camera at (2, 1.7, 3), it faces (2, 0, 3). A camera straight above leaves no
            // direction to face, hence the distance test.
            look.y = transform().position().y;
            if (glm::distance(look, transform().position()) > 0.0f) {
                transform().LookAt(look);
            }
        }
    }
    PlayAttackAnimation();
    // The kill lasts the state that the attack has just started.
    const float length = animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    if (playerTarget) {
        // Runs beside the wait below and shares its token, so one cancel reaches both.
        player->JumpScare(transform().position(), token).Forget();
    }
    if (timeAdapter != nullptr) {
        // A cancellation thrown here leaves through Kill as well, so OnPlayerIsDead is not raised
        // for a kill cut short.
        co_await timeAdapter->Delay(Utils::TimeSpan(length), token);
    }
    // Read again after the wait, as the enemy may have begun or ended a climb meanwhile.
    if (animator != nullptr && animator->GetBool("climb")) {
        if (Abilities::IEnemyAnimator* facade = Facade()) {
            facade->StopClimbing();
        }
    }
}

void EnemyPlayerHitter::PlayAttackAnimation() {
    Engine::Animator* animator = AnimatorOf();
    if (animator == nullptr) {
        return;
    }
    if (animator->GetBool("climb")) {
        animator->Play("AttackClimbing");
        return;
    }
    if (animator->GetBool("crouch")) {
        animator->CrossFade("CrouchAttack", kAttackFade);
        return;
    }
    IEnemyPlayerKiller* killer = killer_.Get();
    // Reached when the enemy neither climbs nor crouches. A player who is down with no room to
    // rise gets DownAttack; one who is down but could stand gets the plain Attack.
    if (killer != nullptr && IsPlayerTarget(killer->LastTargetKilled()) && !player->IsStanding() &&
        !player->CanStandup()) {
        animator->CrossFade("DownAttack", kAttackFade);
        return;
    }
    animator->CrossFade("Attack", kAttackFade);
}

void EnemyPlayerHitterWithClip::PlayAttackAnimation() {
    Engine::Animator* animator = AnimatorOf();
    // Without a clip no state is started, and KillPlayer then waits the length of whatever state
    // is playing.
    if (animator != nullptr && clip) {
        animator->CrossFade(clip->name, kAttackFade);
    }
}

// --- killer

void EnemyPlayerKiller::Awake() {
    seeTarget_ = GetComponent<IEnemySeeTarget>();
}

Engine::Task<> EnemyPlayerKiller::Kill(Abilities::IEnemyAnimator*, Engine::Vector3 originPosition,
                                       Engine::CancellationToken ct) {
    // A dead enemy kills nobody. An enemy without a killable component counts as alive.
    if (auto* killable = GetComponent<IKillable>(); killable != nullptr && !killable->IsAlive()) {
        co_return;
    }
    // Must be stored before the hitter runs, since KillPlayer and the choice of attack both read
    // it through LastTargetKilled.
    lastTargetKilled_ = seeTarget_ != nullptr ? seeTarget_->CurrentTarget() : nullptr;
    ITarget* target = lastTargetKilled_.Get();
    // A body already dead stays within reach until the next day; it is not killed again.
    if (target == nullptr || !target->Alive()) {
        co_return;
    }
    EnemyPlayerHitter* hitter = enemyPlayerHitter.Get();
    if (hitter == nullptr) {
        Engine::Log::Error("EnemyPlayerKiller on '" + gameObject().name +
                           "': field 'enemyPlayerHitter' is not set; the kill is not played");
        co_return;
    }
    // Settled once, before the wait, so the closing event matches the opening one even if the
    // sight has moved to another target by then.
    const bool playerKill = hitter->IsPlayerTarget(target);
    if (playerKill) {
        TraceKill("OnKillPlayerBegin");
        onKillPlayerBegin_.Invoke();
    }
    // The component can be destroyed while the attack plays. This reference is checked before its
    // members are touched again.
    const Engine::Ref<EnemyPlayerKiller> self = this;
    co_await hitter->KillPlayer(originPosition, ct);
    if (playerKill && self.Get() != nullptr) {
        TraceKill("OnPlayerIsDead");
        onPlayerIsDead_.Invoke();
    }
}

void EnemyPlayerKiller::TraceKill(const char* step) const {
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", step, {{"enemy", gameObject().name}});
    }
}

// --- stuner

void EnemyPlayerStuner::EndStun(Abilities::IEnemyAnimator* facade) {
    // Cleared even when there is no facade, or the flag would block every later stun.
    stuningPlayer_ = false;
    if (facade != nullptr) {
        facade->SetInteractingWithPlayer(false);
    }
}

Engine::Task<> EnemyPlayerStuner::StunPlayer(Engine::Transform* transformToStunPlayer,
                                             Engine::CancellationToken ct) {
    const KillableEnemy* killable = killableEnemy.Get();
    // A call made while a stun is running ends here and leaves the running one's flag alone.
    // Without a KillableEnemy the enemy counts as alive.
    if ((killable != nullptr && !killable->IsAlive()) || stuningPlayer_) {
        co_return;
    }
    Abilities::IEnemyAnimator* facade = FacadeOn(enemyAnimatorAbility);
    stuningPlayer_ = true;
    if (facade != nullptr) {
        facade->SetInteractingWithPlayer(true);
        facade->StopWalking();
        PlayCatchAnimation(*facade);
    }

    // With no time adapter the wind-up counts as cut: the catch animation starts, but no stun
    // follows.
    bool woundUp = timeAdapter != nullptr;
    if (woundUp) {
        try {
            co_await timeAdapter->Delay(kWindUpMilliseconds, ct);
        } catch (const Engine::OperationCanceledException&) {
            // The cancellation stops here. The caller sees a normal end, and the flag is released
            // below.
            woundUp = false;
        }
    }
    // Fetched again because the facade may have gone during the wait.
    facade = FacadeOn(enemyAnimatorAbility);
    if (!woundUp) {
        // A cut wind-up lets the enemy stun again later.
        EndStun(facade);
        co_return;
    }

    killable = killableEnemy.Get();
    const bool enemyAlive = killable == nullptr || killable->IsAlive();
    Player::IPlayerMovement* movement = player != nullptr ? player->PlayerMovement() : nullptr;
    Engine::CharacterController* body = movement != nullptr ? movement->CharacterController() : nullptr;
    // Everything is judged anew after the wind-up, so a player who backs off within those 350
    // milliseconds escapes: at 2.7 from the stun point he is stunned, at 2.8 he is not. A missing
    // stun point counts as a miss.
    if (player != nullptr && player->Alive() && enemyAlive && body != nullptr &&
        transformToStunPlayer != nullptr &&
        glm::distance(body->transform().position(), transformToStunPlayer->position()) < kStunDistance) {
        if (Player::IItemsSelector* selector = player->ItemsSelector()) {
            selector->Stop();
        }
        // Listeners are told before the player is actually stunned.
        onStun_.Invoke();
        player->Stun();
    }
    // Happens whether or not the blow landed. The stunning flag stays set until the disabling is
    // over, so no second stun can start in between.
    if (Abilities::EnemyTemporarilyDisabler* disabler = enemyTemporarilyDisabler.Get();
        disabler != nullptr && temporarilyDisableEnemyOnStun) {
        co_await disabler->DisableTemp(ct);
    }
    EndStun(FacadeOn(enemyAnimatorAbility));
}

// --- hunted character reaction

void StopAndAnimationOnAITargetBehaviourBeCatched::Start() {
    Engine::SceneObject* object = aiTargetBehaviour.Get();
    target_ = object != nullptr ? object->GetComponent<ITarget>() : nullptr;
    if (ITarget* target = target_.Get()) {
        target->OnBeCatched().Add(this, &StopAndAnimationOnAITargetBehaviourBeCatched::OnBeCatched);
    }
}

void StopAndAnimationOnAITargetBehaviourBeCatched::OnDestroy() {
    // The handler is bound to this object, so it must be taken off before the object goes. A
    // target that is already gone needs no removal.
    if (ITarget* target = target_.Get()) {
        target->OnBeCatched().Remove(this, &StopAndAnimationOnAITargetBehaviourBeCatched::OnBeCatched);
    }
    target_ = nullptr;
}

void StopAndAnimationOnAITargetBehaviourBeCatched::OnBeCatched() {
    Abilities::IEnemyAnimator* facade = FacadeOn(enemyAnimator);
    if (facade == nullptr) {
        return;
    }
    facade->StopWalking();
    if (Engine::Animator* animator = facade->Animator()) {
        animator->Play(animatorStateName);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
