/*
 * Runs one shooting sequence when the enemy sees the player: face the target, raise the gun, hold,
 * lower it. The hold is a task that EndHold completes, and the events for a lost target, a killed
 * enemy, a fired shot and a killed player all lead there, as does cancellation. ManageSeePlayer
 * lets one sequence run at a time and, when one throws, removes the subscriptions and frees the
 * flag for the next sighting.
 */
#include "game/enemy/body/animation/ShootPlayerManager.h"

#include <utility>

#include "engine/core/SceneObject.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr float kClipFadeSeconds = 0.2f;

// An unset clip counts as 0 seconds, so the waits built on it stay valid.
float LengthOf(const Engine::AssetRef<Engine::AnimationClip>& clip) {
    return clip != nullptr ? clip->length : 0.0f;
}

}  // namespace

bool ShootPlayerManager::BothAlive() const {
    const KillableEnemy* killable = killableEnemy.Get();
    // The two defaults differ: without a killable the enemy counts as alive, but without a player
    // the result is false.
    const bool enemyAlive = killable == nullptr || killable->IsAlive();
    return enemyAlive && player != nullptr && player->Alive();
}

IEnemySeeTarget* ShootPlayerManager::Sight() const {
    Engine::SceneObject* object = seeTargetAbility.Get();
    return object != nullptr ? object->GetComponent<IEnemySeeTarget>() : nullptr;
}

void ShootPlayerManager::CrossFade(const Engine::AnimationClip* clip) {
    Engine::Animator* a = animator.Get();
    if (a != nullptr && clip != nullptr) {
        a->CrossFadeInFixedTime(clip->name, kClipFadeSeconds);
    }
}

void ShootPlayerManager::SetShootBool(bool value) {
    if (Engine::Animator* a = animator.Get(); a != nullptr && !animParameterToShoot.empty()) {
        a->SetBool(animParameterToShoot, value);
    }
}

void ShootPlayerManager::Subscribe() {
    // The sources are kept in fields of their own, so Unsubscribe removes the handlers from the
    // very objects they were added to, even if the public references change meanwhile.
    sight_ = Sight();
    if (IEnemySeeTarget* sight = sight_.Get()) {
        sight->OnTargetLost().Add(this, &ShootPlayerManager::EndHold);
    }
    killable_ = killableEnemy;
    if (KillableEnemy* killable = killable_.Get()) {
        killable->OnBeKilled().Add(this, &ShootPlayerManager::EndHold);
    }
    weapon_ = enemyWeapon;
    if (Game::Interaction::Weapons::EnemyWeapon* weapon = weapon_.Get()) {
        weapon->OnShoot().Add(this, &ShootPlayerManager::EndHold);
    }
}

void ShootPlayerManager::SubscribeToPlayerKill() {
    if (player != nullptr) {
        player->OnKilledByEnemy().Add(this, &ShootPlayerManager::EndHold);
        playerSubscribed_ = true;
    }
}

void ShootPlayerManager::Unsubscribe() {
    if (IEnemySeeTarget* sight = sight_.Get()) {
        sight->OnTargetLost().Remove(this, &ShootPlayerManager::EndHold);
    }
    if (KillableEnemy* killable = killable_.Get()) {
        killable->OnBeKilled().Remove(this, &ShootPlayerManager::EndHold);
    }
    if (Game::Interaction::Weapons::EnemyWeapon* weapon = weapon_.Get()) {
        weapon->OnShoot().Remove(this, &ShootPlayerManager::EndHold);
    }
    // The flag is set only together with a non-null player, which is why there is no null test
    // here.
    if (playerSubscribed_) {
        player->OnKilledByEnemy().Remove(this, &ShootPlayerManager::EndHold);
    }
    // Clearing these makes a second call harmless: when the last wait of the sequence throws,
    // ManageSeePlayer's catch calls this again after the normal call.
    sight_ = nullptr;
    killable_ = nullptr;
    weapon_ = nullptr;
    playerSubscribed_ = false;
}

void ShootPlayerManager::EndHold() {
    if (FaceToTargetRotationModifier* face = faceToTarget.Get()) {
        face->StopFaceToTarget();
    }
    // No hold exists before the first sequence. Several events may end the same hold, hence the
    // Try form, where the first result stands.
    if (hold_) {
        hold_->TrySetResult(true);
    }
}

Engine::Task<> ShootPlayerManager::ManageSeePlayer(Engine::CancellationToken ct) {
    if (shooting_) {
        co_return;
    }
    shooting_ = true;
    try {
        co_await ShootingSequence(std::move(ct));
    } catch (...) {
        // Cut short (the empty gun's wait cancelled): the next day's sighting must find it ready.
        Unsubscribe();
        shooting_ = false;
        throw;
    }
    shooting_ = false;
}

Engine::Task<> ShootPlayerManager::ShootingSequence(Engine::CancellationToken ct) {
    const Game::Interaction::Weapons::EnemyWeapon* weapon = enemyWeapon.Get();
    if (weapon == nullptr || !weapon->CanShoot() || weapon->Bullets() <= 0) {
        if (timeAdapter != nullptr) {
            co_await timeAdapter->Delay(kEmptyGunMilliseconds, ct);
        }
        co_return;
    }
    if (!BothAlive()) {
        co_return;
    }
    // A new hold is made for each run, because the last one is already completed and would return
    // at once. It must exist before Subscribe, since an event during the raising of the gun
    // already completes it, and the await further down then does not block.
    hold_.emplace();
    IEnemySeeTarget* sight = Sight();
    ITarget* target = sight != nullptr ? sight->CurrentTarget() : nullptr;
    FaceToTargetRotationModifier* face = faceToTarget.Get();
    if (target != nullptr && face != nullptr) {
        face->DoFaceToTarget(target);
    }
    Subscribe();
    SetShootBool(true);
    CrossFade(prepareToShootClip.get());
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(LengthOf(prepareToShootClip)), ct);
    }
    // Either side may have died while the gun was being raised; the hold is then skipped, and
    // facing and subscriptions are undone here.
    if (!BothAlive()) {
        if (FaceToTargetRotationModifier* still = faceToTarget.Get()) {
            still->StopFaceToTarget();
        }
        Unsubscribe();
        co_return;
    }
    SubscribeToPlayerKill();
    {
        // A day that ends during the hold ends the hold too; nothing else would.
        const Engine::Ref<ShootPlayerManager> self(this);
        // The registration lives only as long as this block, so a cancellation after the hold no
        // longer calls EndHold. The callback goes through a Ref because the component may be gone
        // by then.
        const Engine::CancellationRegistration onCancel = ct.Register([self] {
            if (ShootPlayerManager* manager = self.Get()) {
                manager->EndHold();
            }
        });
        Engine::Task<bool> held = hold_->GetTask();
        co_await held;
    }
    Unsubscribe();
    SetShootBool(false);
    // Only the length of the lowering clip is used here. At 1.5 seconds the wait is 1.5 plus
    // kAfterLoweringSeconds, and shooting_ stays true throughout, so new sightings are ignored
    // until it is over.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(LengthOf(stopShootingClip) + kAfterLoweringSeconds), ct);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
