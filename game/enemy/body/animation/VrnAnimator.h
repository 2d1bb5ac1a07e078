#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// What an enemy does between stopping on the player and running at him, in place of the plain wait.
class SeePlayerManager : public Engine::Component {
public:
    virtual Engine::Task<> ManageSeePlayer(Engine::CancellationToken ct) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities

namespace Vorn::Game::IA::Enemy::Abilities::Minions {

// A facade whose reaction to the player keeps the stop and the run and hands the middle to its manager.
class VrnAnimator : public Zundrel::Game::IA::Enemy::Abilities::EnemyAnimatorAbility {
public:
    Zundrel::Engine::Ref<Zundrel::Game::IA::Enemy::Abilities::SeePlayerManager> seePlayerManager;

    template <class F>
    static void DeclareFields(F& f) {
        EnemyAnimatorAbility::DeclareFields(f);
        f.Field("seePlayerManager", &VrnAnimator::seePlayerManager);
    }

protected:
    // Without a manager, the plain wait.
    Zundrel::Engine::Task<> ManageSeePlayerReaction(Zundrel::Engine::CancellationToken ct) override;
};

}  // namespace Vorn::Game::IA::Enemy::Abilities::Minions
