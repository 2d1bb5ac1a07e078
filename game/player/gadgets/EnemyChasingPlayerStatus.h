/*
 * Ties one enemy's AI pointer, held without ownership and not checked for null, to a flag that
 * starts false and changes only through SetChasing.
 */
#pragma once

#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::Player {

// Whether one enemy is chasing the player.
class EnemyChasingPlayerStatus {
public:
    explicit EnemyChasingPlayerStatus(IA::Enemy::IAI* ai) : enemyAI_(ai) {}

    IA::Enemy::IAI* EnemyAI() const { return enemyAI_; }
    bool Chasing() const { return chasing_; }
    void SetChasing(bool value) { chasing_ = value; }

private:
    IA::Enemy::IAI* enemyAI_;
    bool chasing_ = false;
};

}  // namespace Zundrel::Game::Player
