/*
 * Answers hits on an enemy with a down-time message or a sound. Each component subscribes in Start
 * and unsubscribes in OnDestroy through the reference it kept. The sound handlers ask whether the
 * enemy is alive when the event arrives, so a hit that has already killed it by then is silent.
 */
#include "game/enemy/body/reactions/HitCompanions.h"

#include "engine/core/SceneObject.h"
#include "game/enemy/body/reactions/DownTimeMessage.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

void OnEnemyTempHitConsequence::Start() {
    if (EnemyHitter* hitter = enemyHitter.Get()) {
        bound_ = hitter;
        hitter->OnDeadlyHit().Add(this, &OnEnemyTempHitConsequence::DoOnEnemyTempHit);
    }
}

void OnEnemyTempHitConsequence::OnDestroy() {
    if (EnemyHitter* hitter = bound_.Get()) {
        hitter->OnDeadlyHit().Remove(this, &OnEnemyTempHitConsequence::DoOnEnemyTempHit);
    }
    bound_ = nullptr;
}

// The event's time is taken as seconds and shown rounded, so 59.6 reads as 60.
void ShowMessageOnEnemyTempHit::DoOnEnemyTempHit(float time) {
    ShowDownTimeMessage(canvasRoot, localizationService, ctProvider, message, time);
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities

namespace Zundrel::Game::IA::Enemy::HitEnemy {

void PlaySoundOnGetHitByItem::Start() {
    if (HittableByItem* h = hittable.Get()) {
        bound_ = h;
        h->OnGetHitByItem().Add(this, &PlaySoundOnGetHitByItem::PlaySound);
    }
}

void PlaySoundOnGetHitByItem::OnDestroy() {
    if (HittableByItem* h = bound_.Get()) {
        h->OnGetHitByItem().Remove(this, &PlaySoundOnGetHitByItem::PlaySound);
    }
    bound_ = nullptr;
}

void PlaySoundOnGetHitByItem::PlaySound() {
    // An unset killable counts as not alive and mutes the sound, the opposite of
    // PlaySoundOnElectrocute, where a missing life component lets it through.
    const KillableEnemy* life = killable.Get();
    if (life != nullptr && life->IsAlive() && audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
}

void PlaySoundOnGetHitByProjectil::Start() {
    // The source is found on the component's own object and not through a field, so this component
    // must sit beside the IHittableByProjectil; elsewhere it never subscribes.
    if (auto* h = GetComponent<IHittableByProjectil>()) {
        hittable_.Reset(h);
        h->OnHit().Add(this, &PlaySoundOnGetHitByProjectil::PlaySound);
    }
}

void PlaySoundOnGetHitByProjectil::OnDestroy() {
    if (IHittableByProjectil* h = hittable_.Get()) {
        h->OnHit().Remove(this, &PlaySoundOnGetHitByProjectil::PlaySound);
    }
    hittable_.Reset();
}

void PlaySoundOnGetHitByProjectil::PlaySound() {
    const KillableEnemy* life = killable.Get();
    if (life != nullptr && life->IsAlive() && audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
