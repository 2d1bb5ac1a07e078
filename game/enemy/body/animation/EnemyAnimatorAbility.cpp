/*
 * Keeps an enemy's animator, walker, navigation agent and capsule collider in step while it walks,
 * reacts, sleeps, performs clips, attacks and dies. Init supplies the walker and looks up the
 * killable and killer components, and Update then feeds the walker's speed to the animator.
 * Walking starts and custom clips share the state flags: a reaction to seeing the player holds a
 * walking start until its end event and cuts a clip performance short. Coroutines that use members
 * after a wait take a Ref to this object first and test it on resuming, because the enemy may be
 * destroyed in between.
 */
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"

#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

// Animator parameters are looked up by these strings, so they must match the names in the
// animator's controller exactly.
constexpr std::string_view kWalkSpeed = "walkSpeed";
constexpr std::string_view kCrouch = "crouch";
constexpr std::string_view kClimb = "climb";
constexpr std::string_view kAttacking = "attacking";
constexpr std::string_view kIsAlive = "isAlive";
constexpr int kSeePlayerReactionMilliseconds = 1000;
constexpr float kClipFadeSeconds = 0.2f;

}  // namespace

Engine::NavMeshAgent* EnemyAnimatorAbility::Agent() const {
    return GetComponent<Engine::NavMeshAgent>();
}

// Works before Init as well, by looking the component up when none is cached. An enemy without
// IKillable counts as alive.
bool EnemyAnimatorAbility::EnemyAlive() const {
    const auto* killable = killable_ != nullptr ? killable_ : GetComponent<IKillable>();
    return killable == nullptr || killable->IsAlive();
}

// The opposite default to EnemyAlive: with no player set this is false, which stops walking from
// starting.
bool EnemyAnimatorAbility::PlayerAlive() const {
    return player != nullptr && player->Alive();
}

void EnemyAnimatorAbility::StopWalker() {
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->StopAbility();
    }
}

void EnemyAnimatorAbility::SetAnimatorBool(std::string_view name, bool value) {
    if (Engine::Animator* a = animator.Get()) {
        a->SetBool(name, value);
    }
}

// Without an animator every bool reads false, so the crouch and attack tests pass while
// StopWalking raises no event.
bool EnemyAnimatorAbility::AnimatorBool(std::string_view name) const {
    const Engine::Animator* a = animator.Get();
    return a != nullptr && a->GetBool(name);
}

void EnemyAnimatorAbility::Update() {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) {
        return;
    }
    const IEnemyWalker* walker = enemyWalker_.Get();
    // The damping eases the walk blend towards the new speed. The frame time is scaled first: a
    // factor of 2 on a frame of 0.02 seconds passes 0.04.
    a->SetFloat(kWalkSpeed, walker != nullptr ? walker->Speed() : 0.0f, dampTimeForAnimator,
                dampDeltaTimeForAnimator * world().clock.deltaTime);
}

// May be called again: a walker already held is kept and crouching is left alone, while the
// component lookups, the pace and the attacking and isAlive bools are refreshed.
void EnemyAnimatorAbility::Init(IEnemyWalker* enemyWalker) {
    if (!enemyWalker_) {
        enemyWalker_.Reset(enemyWalker);
        SetAnimatorBool(kCrouch, false);
    }
    killable_ = GetComponent<IKillable>();
    killer_ = GetComponent<IEnemyPlayerKiller>();
    running_ = false;
    SetAnimatorBool(kAttacking, false);
    SetAnimatorBool(kIsAlive, true);
}

void EnemyAnimatorAbility::StopWalking() {
    SetAnimatorBool(kAttacking, false);
    if (Engine::Animator* a = animator.Get()) {
        // Written without damping, so the parameter drops to zero at once instead of easing down
        // through Update.
        a->SetFloat(kWalkSpeed, 0.0f);
    }
    StopWalker();
    // The animator's isAlive bool is tested as well as the killable, so without an animator the
    // event is not raised.
    if (EnemyAlive() && !disabled_ && AnimatorBool(kIsAlive)) {
        onStopWalking_.Invoke();
    }
}

void EnemyAnimatorAbility::StopOnSeePlayer() {
    if (Engine::Animator* a = animator.Get()) {
        a->SetFloat(kWalkSpeed, 0.0f);
    }
    StopWalker();
    onStopWhenSeePlayer_.Invoke();
}

void EnemyAnimatorAbility::StopToInteract() {
    if (Engine::Animator* a = animator.Get()) {
        a->SetFloat(kWalkSpeed, 0.0f);
    }
    StopWalker();
    onStopToInteract_.Invoke();
}

void EnemyAnimatorAbility::StartWalking(bool run) {
    StartWalkingAsync(run, false).Forget();
}

void EnemyAnimatorAbility::StartWalking() {
    StartWalkingAsync(running_, true).Forget();
}

// keepPace: the parameterless start, which needs a walker rather than a living player to begin with and
// keeps the last pace.
Engine::Task<> EnemyAnimatorAbility::StartWalkingAsync(bool run, bool keepPace) {
    // Only one start can wait for a reaction to end. Further requests made meanwhile are dropped
    // here, so the first one waiting decides how the enemy sets off.
    const bool refused = keepPace ? enemyWalker_.Get() == nullptr : !PlayerAlive();
    if (!EnemyAlive() || refused || disabled_ || waitingSeePlayerReaction_) {
        co_return;
    }
    if (seePlayerReactionPlaying_) {
        const Engine::Ref<EnemyAnimatorAbility> self(this);
        waitingSeePlayerReaction_ = true;
        co_await WaitSeePlayerReactionEnds();
        if (!self) {
            co_return;
        }
        waitingSeePlayerReaction_ = false;
    }
    // Tested again because the enemy or the player may have died during the wait. From here on the
    // parameterless start needs a living player too.
    if (!EnemyAlive() || !PlayerAlive() || disabled_) {
        co_return;
    }
    Engine::NavMeshAgent* agent = Agent();
    IEnemyWalker* walker = enemyWalker_.Get();
    // Reads running_ now, not as it was at the request. If the enemy was walking and a reaction
    // set running_ to true during the wait, this start becomes a run.
    if (keepPace) {
        if (walker != nullptr) {
            walker->BeginAbility(running_);
        }
        if (Engine::CapsuleCollider* collider = enemyCapsuleCollider.Get()) {
            collider->SetEnabled(true);
        }
        if (agent != nullptr) {
            agent->SetEnabled(true);
        }
        co_return;
    }
    // Stored for later parameterless starts, which repeat this pace.
    running_ = run;
    if (Engine::CapsuleCollider* collider = enemyCapsuleCollider.Get()) {
        collider->SetEnabled(true);
    }
    if (agent != nullptr) {
        agent->SetEnabled(true);
    }
    if (walker != nullptr) {
        walker->BeginAbility(run);
    }
}

// Turns the end event into something to await: the listener completes the task source, and the
// handle is removed afterwards so that waits do not pile up listeners.
Engine::Task<> EnemyAnimatorAbility::WaitSeePlayerReactionEnds() {
    Engine::TaskCompletionSource<bool> ended;
    const Engine::EventHandle handle =
        SeeplayerReactionEnds().Add([ended]() mutable { ended.TrySetResult(true); });
    const Engine::Ref<EnemyAnimatorAbility> self(this);
    co_await ended.GetTask();
    if (self) {
        SeeplayerReactionEnds().Remove(handle);
    }
}

// Without a time adapter there is no pause, and the reaction ends as soon as it has begun.
Engine::Task<> EnemyAnimatorAbility::ManageSeePlayerReaction(Engine::CancellationToken ct) {
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(kSeePlayerReactionMilliseconds, std::move(ct));
    }
}

void EnemyAnimatorAbility::EndSeePlayerReaction() {
    // Cleared before the event is raised, so listeners already find the reaction over.
    seePlayerReactionPlaying_ = false;
    SeeplayerReactionEnds().Invoke();
}

Engine::Task<> EnemyAnimatorAbility::SeePlayerReaction(Engine::CancellationToken ct) {
    // A crouching enemy does not react, and a second sighting during a reaction returns at once
    // without waiting for the first.
    if (AnimatorBool(kCrouch) || seePlayerReactionPlaying_) {
        co_return;
    }
    // Set before the first wait. From here walking starts are held, new clip performances are
    // refused and a running one stops at its next test.
    seePlayerReactionPlaying_ = true;
    StopOnSeePlayer();
    StopWalker();
    const Engine::Ref<EnemyAnimatorAbility> self(this);
    try {
        co_await ManageSeePlayerReaction(std::move(ct));
    } catch (const Engine::OperationCanceledException&) {
        // A reaction cut at its wait still opens the gate, so later walking requests are not held.
        if (self) {
            EndSeePlayerReaction();
        }
        // Rethrown so that the awaiting caller sees the cancellation; the chase below is not
        // started.
        throw;
    }
    if (!self) {
        co_return;
    }
    if (PlayerAlive() && EnemyAlive()) {
        running_ = true;
        // The reaction flag is still up, so this start goes into the wait and is released by
        // EndSeePlayerReaction below. If another start is already waiting, this one is dropped and
        // the other goes ahead.
        StartWalking(true);
    }
    if (!EnemyAlive()) {
        StopWalker();
    }
    EndSeePlayerReaction();
}

void EnemyAnimatorAbility::Sleep() {
    Engine::Animator* a = animator.Get();
    // The parameter is damped by Update, so it can stay above zero for a while after the walker
    // has slowed down. StopWalking writes zero directly.
    if (a != nullptr && a->GetFloat(kWalkSpeed) > 0.0f) {
        Engine::Log::Info("ha intentado dormir cuando esta andando...");
        return;
    }
    if (Engine::CapsuleCollider* collider = enemyCapsuleCollider.Get()) {
        collider->SetEnabled(false);
    }
    if (Engine::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(false);
    }
    StopWalker();
    if (a != nullptr) {
        a->CrossFadeInFixedTime("Sleep", 0.0f);
        a->SetInteger("Nervous", 0);
    }
}

Engine::Task<> EnemyAnimatorAbility::GetUp(Engine::CancellationToken ct) {
    StopWalker();
    if (Engine::Animator* a = animator.Get()) {
        a->CrossFadeInFixedTime("GetUp", kClipFadeSeconds);
    }
    const Engine::Ref<EnemyAnimatorAbility> self(this);
    if (timeAdapter != nullptr) {
        // Without a clip the wait is zero seconds. A cancellation thrown by the wait skips
        // everything below, so the agent and the collider stay as they were.
        const Utils::TimeSpan wait(getUpClip != nullptr ? getUpClip->length : 0.0f);
        co_await timeAdapter->Delay(wait, std::move(ct));
    }
    if (!self) {
        co_return;
    }
    if (Engine::NavMeshAgent* agent = Agent()) {
        // The agent is enabled and then warped to where the body is now, before the walker begins,
        // so that both set off from the same position.
        agent->SetEnabled(true);
        agent->SetUpdatePosition(true);
        agent->Warp(transform().position());
    }
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->BeginAbility();
    }
    if (Engine::CapsuleCollider* collider = enemyCapsuleCollider.Get()) {
        collider->SetEnabled(true);
    }
}

void EnemyAnimatorAbility::Rest() {
    if (Engine::Animator* a = animator.Get()) {
        a->CrossFadeInFixedTime("Rest", 0.3f);
    }
}

void EnemyAnimatorAbility::StartCrouching() {
    SetAnimatorBool(kCrouch, true);
}

void EnemyAnimatorAbility::StopCrouching() {
    SetAnimatorBool(kCrouch, false);
}

void EnemyAnimatorAbility::StartClimbing(bool climbUp) {
    if (Engine::Animator* a = animator.Get()) {
        a->CrossFadeInFixedTime("Climb", kClipFadeSeconds);
        a->SetFloat("climbDirection", climbUp ? 1.0f : -1.0f);
        a->SetBool(kClimb, true);
    }
}

void EnemyAnimatorAbility::StopClimbing() {
    SetAnimatorBool(kClimb, false);
}

void EnemyAnimatorAbility::OnResurrect() {
    if (Engine::CapsuleCollider* collider = enemyCapsuleCollider.Get()) {
        collider->SetEnabled(true);
    }
}

// The event is raised even without an animator. The attacking bool stays set until StopWalking or
// Init clears it, and meanwhile it keeps a custom performance from going on to its next clip.
void EnemyAnimatorAbility::PlayCatchAnimation() {
    onTryCatchPlayer_.Invoke();
    Engine::Animator* a = animator.Get();
    if (a == nullptr) {
        return;
    }
    a->SetBool(kAttacking, true);
    // Climbing is tested first, so it wins when both bools are set.
    if (a->GetBool(kClimb)) {
        a->Play("AttackClimbing");
    } else if (a->GetBool(kCrouch)) {
        a->Play("CrouchAttack");
    } else {
        a->Play("Attack");
    }
}

// Passes the enemy's own transform as the spot, so it performs where it is.
Engine::Task<bool> EnemyAnimatorAbility::PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips,
                                                             bool walk) {
    return StopAtTransformAndPlayCustomAnimation(&transform(), std::move(clips), walk, 0.0f);
}

Engine::Task<bool> EnemyAnimatorAbility::PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips,
                                                             bool walk, float time) {
    return StopAtTransformAndPlayCustomAnimation(&transform(), std::move(clips), walk, time);
}

Engine::Task<bool> EnemyAnimatorAbility::StopAtTransformAndPlayCustomAnimation(
    Engine::Transform* transformWhereStop, std::vector<const Engine::AnimationClip*> clips, bool walk,
    float animationTime) {
    // Runs before the refusal test, so even a refused call halts the walker.
    StopWalker();
    if (seePlayerReactionPlaying_ || disabled_) {
        co_return false;
    }
    const Engine::Ref<EnemyAnimatorAbility> self(this);
    if (IEnemyWalker* walker = enemyWalker_.Get(); walker != nullptr && transformWhereStop != nullptr) {
        co_await walker->MoveToTransformSmooth(*transformWhereStop);
        if (!self) {
            co_return false;
        }
    }
    for (const Engine::AnimationClip* clip : clips) {
        // Tested between clips and not during one: a reaction that begins halfway through a clip
        // ends the performance once that clip's time is up.
        if (seePlayerReactionPlaying_ || !EnemyAlive() || disabled_ || AnimatorBool(kAttacking)) {
            co_return false;
        }
        // Null entries are skipped without failing. A list that is empty or holds only nulls still
        // moves the enemy to the spot and returns true.
        if (clip == nullptr) {
            continue;
        }
        StopWalker();
        if (Engine::Animator* a = animator.Get()) {
            a->CrossFadeInFixedTime(clip->name, kClipFadeSeconds);
        }
        currentClip_ = clip;
        playingClip_ = true;
        // Listeners get the clip's own length even when animationTime sets a different wait.
        onPlayCustomClip_.Invoke(clip->length);
        // Exactly zero selects the clip's length: a clip of 2.5 seconds waits 2.5 with 0 and 4
        // with 4.0.
        const float seconds = animationTime == 0.0f ? clip->length : animationTime;
        if (timeAdapter != nullptr) {
            Engine::CancellationToken token =
                ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
            co_await timeAdapter->Delay(Utils::TimeSpan(seconds), std::move(token));
        }
        if (!self) {
            co_return false;
        }
        playingClip_ = false;
    }
    // Covers what happened during the last clip, which the test at the top of the loop no longer
    // sees.
    if (seePlayerReactionPlaying_ || !EnemyAlive() || disabled_) {
        co_return false;
    }
    if (walk) {
        if (IEnemyWalker* walker = enemyWalker_.Get()) {
            // Sets off at walking pace whatever running_ holds.
            walker->BeginAbility(false);
        }
    }
    co_return true;
}

// The victim is the last target reported by killer_, which Init looks up, so before Init there is
// none. A dead enemy no longer lands its hit.
void EnemyAnimatorAbility::AnimationOnHitPlayer() {
    if (!EnemyAlive()) {
        return;
    }
    ITarget* target = killer_ != nullptr ? killer_->LastTargetKilled() : nullptr;
    if (target == nullptr) {
        Engine::Log::Info("va a matar a un target NULL");
        return;
    }
    target->OnHit();
}

// Needs both a target and killPosition; the target receives that object's transform, not the
// enemy's.
void EnemyAnimatorAbility::AnimationOnCatchPlayer() {
    ITarget* target = killer_ != nullptr ? killer_->LastTargetKilled() : nullptr;
    Engine::SceneObject* at = killPosition.Get();
    if (target != nullptr && at != nullptr) {
        target->OnCatch(at->transform());
    }
}

// Played without a position, unlike PlaySound, which places its sound at the enemy.
void EnemyAnimatorAbility::HitPlayerSound() {
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(hitSoundName);
    }
}

void EnemyAnimatorAbility::PlaySound(std::string_view soundName) {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(std::string(soundName), transform());
    }
}

void EnemyAnimatorAbility::OnDie() {
    if (Engine::Animator* a = animator.Get()) {
        // Zero speed and a disabled animator hold the body in its current pose, so nothing here
        // plays a death clip.
        a->speed = 0.0f;
        a->SetEnabled(false);
    }
    if (!dieSoundName.empty() && audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(dieSoundName, transform());
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
