/*
 * Answers a charge into a wall by ending the tackle and handing the enemy to EnemyHitter, ignoring
 * further walls until the hitter's task is over.
 */
#include "game/enemy/body/reactions/TackleHitWallDisableTemp.h"

#include "engine/core/SceneObject.h"
#include "game/enemy/body/attacks/EnemyTackleAttack.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

Engine::Task<> TackleHitWallDisableTemp::HitWall() {
    if (hitted_) {
        co_return;
    }
    hitted_ = true;
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(hitAudioName, transform());
    }
    // The tackle ends before the wait below, not after the enemy has recovered.
    if (auto* tackle = GetComponent<EnemyTackleAttack>()) {
        tackle->InvokeEndTackle();
    }
    try {
        if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
            co_await hitter->GetDeadlyHit(dieStateName, recoverStateName, false, disableTime, 0.0f);
        }
    } catch (...) {
        // Without this a cancelled wait would leave the enemy ignoring walls from then on.
        hitted_ = false;
        throw;
    }
    hitted_ = false;
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
