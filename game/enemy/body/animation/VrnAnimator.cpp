/*
 * Hands the middle of the enemy's reaction to the assigned manager and awaits it, or awaits the
 * base class's step when none is set.
 */
#include "game/enemy/body/animation/VrnAnimator.h"

#include <utility>

namespace Vorn::Game::IA::Enemy::Abilities::Minions {

Zundrel::Engine::Task<> VrnAnimator::ManageSeePlayerReaction(Zundrel::Engine::CancellationToken ct) {
    if (auto* manager = seePlayerManager.Get()) {
        co_await manager->ManageSeePlayer(std::move(ct));
    } else {
        co_await EnemyAnimatorAbility::ManageSeePlayerReaction(std::move(ct));
    }
}

}  // namespace Vorn::Game::IA::Enemy::Abilities::Minions
