/*
 * Runs a minion's reaction to the player as a chain of awaited clips and guards its walking
 * requests. SeePlayerReaction closes the gate held in the base class, awaits ReactionSteps and
 * opens the gate again through EndReaction, on success and on error alike. ReactionSteps plays the
 * allowed clips, raises the alarm, replays an interrupted custom clip and finally asks to walk.
 * Since the object may go away during a wait, a Ref to itself is tested before members are used
 * again.
 */
#include "game/enemy/body/animation/MinionsAnimatorAbility.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA::Enemy::Abilities::Minions {
namespace {

constexpr float kClipFadeSeconds = 0.2f;
constexpr std::string_view kAttacking = "attacking";
constexpr const char* kFallSound = "ChickenFall";

}  // namespace

// An enemy without a life never walks through these.
bool MinionsAnimatorAbility::MayWalk() const {
    const auto* killable = GetComponent<IKillable>();
    return killable != nullptr && killable->IsAlive() && !Disabled();
}

void MinionsAnimatorAbility::StartWalking(bool run) {
    if (MayWalk()) {
        EnemyAnimatorAbility::StartWalking(run);
    }
}

void MinionsAnimatorAbility::StartWalking() {
    if (MayWalk()) {
        EnemyAnimatorAbility::StartWalking();
    }
}

bool MinionsAnimatorAbility::ClipAllowed(size_t index) const {
    // With 3 clips and 2 conditions, for example, the conditions are ignored and all 3 clips are
    // allowed, which also keeps the index below within range.
    if (clipConditions.size() != seePlayerReactionClips.size()) {
        return true;
    }
    const std::string& condition = clipConditions[index];
    return condition.empty() || AnimatorBool(condition);
}

Engine::Task<bool> MinionsAnimatorAbility::PlayClip(const Engine::AnimationClip& clip,
                                                    Engine::CancellationToken ct) {
    if (Engine::Animator* a = Animator()) {
        a->CrossFadeInFixedTime(clip.name, kClipFadeSeconds);
    }
    // Without a time adapter there is no wait, and the clip counts as played at once unless the
    // token is already cancelled.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(clip.length), ct);
    }
    co_return !ct.IsCancellationRequested();
}

void MinionsAnimatorAbility::EndReaction() {
    // Listeners run while SeePlayerReactionPlaying() still reads true; the gate opens after them.
    seeplayerReactionEnds_.Invoke();
    SetSeePlayerReactionPlaying(false);
}

Engine::Task<> MinionsAnimatorAbility::SeePlayerReaction(Engine::CancellationToken ct) {
    // A call made while a reaction runs returns here without touching the gate or raising the end
    // event, so the first call stays the only one to end it.
    if (InteractingWithPlayer() || SeePlayerReactionPlaying()) {
        co_return;
    }
    SetSeePlayerReactionPlaying(true);
    const Engine::Ref<MinionsAnimatorAbility> self(this);
    try {
        co_await ReactionSteps(std::move(ct));
    } catch (...) {
        // A reaction that ends by an error still opens the gate, so later walking requests are not held.
        if (self) {
            EndReaction();
        }
        throw;
    }
    if (self) {
        EndReaction();
    }
}

// A cancelled wait ends the reaction there: a day that is over makes no alarm and sends nobody walking.
Engine::Task<> MinionsAnimatorAbility::ReactionSteps(Engine::CancellationToken ct) {
    // Read before the first wait, since the facade's clip state can change while the reaction
    // clips play.
    const Engine::AnimationClip* interrupted = PlayingClip() ? CurrentClip() : nullptr;
    const Engine::Ref<MinionsAnimatorAbility> self(this);
    for (size_t i = 0; i < seePlayerReactionClips.size() && PlayerAlive() && EnemyAlive(); ++i) {
        // Comes before the clip test, so an entry that is skipped still stops the walker.
        StopWalker();
        const Engine::AnimationClip* clip = seePlayerReactionClips[i].get();
        if (clip == nullptr || !ClipAllowed(i)) {
            continue;
        }
        const bool played = co_await PlayClip(*clip, ct);
        if (!self || !played) {
            co_return;
        }
    }
    // Missing settings count as a mode other than Ghost, so the alarm is made.
    if (settings == nullptr || settings->DifficultyMode() != Zundrel::Data::DifficultyMode::Ghost) {
        if (noiseManager != nullptr) {
            noiseManager->AddNoise(transform().position(), Environment::Noise::NoiseIntensity::Alarm);
        }
    }
    if (interrupted != nullptr && EnemyAlive()) {
        const bool played = co_await PlayClip(*interrupted, ct);
        if (!self || !played) {
            co_return;
        }
    }
    // All of this is checked anew because the waits above give time for a death, an interaction or
    // an attack to begin. The gate is still closed at this point; EndReaction opens it after this
    // method returns.
    if (!InteractingWithPlayer() && PlayerAlive() && EnemyAlive() && !AnimatorBool(kAttacking)) {
        StartWalking(runWhenSeePlayer);
    }
}

void MinionsAnimatorAbility::AnimationHitPlayerSound() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtPosition(hitPlayerSoundName, transform().position());
    }
}

void MinionsAnimatorAbility::FallSound() {
    if (audioProvider != nullptr) {
        // Cuts whatever still sounds on this transform, so the fall is not mixed with it.
        audioProvider->StopAll3DSoundOfTransform(transform());
        audioProvider->Play3DSoundAtTransform(kFallSound, transform());
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities::Minions
