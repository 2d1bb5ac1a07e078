#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemy/ai/interface/IEnemyWalkerProvider.h"
#include "game/enemy/ai/interface/IPathCalculator.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// The paths the orchestrator hands to the walker: straight to the target when the agent can reach it,
// else to the nearest mesh point within 2.5 m of it.
class PathCalculatorAbilityNavigation : public Engine::Component, public IPathCalculator {
public:
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Vector3 lastSampledPosition{0.0f};  // editor aid
    Engine::Vector3 originalPosition{0.0f};     // editor aid

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("agent", &PathCalculatorAbilityNavigation::agent);
        f.Field("lastSampledPosition", &PathCalculatorAbilityNavigation::lastSampledPosition);
        f.Field("originalPosition", &PathCalculatorAbilityNavigation::originalPosition);
    }

    // None while the agent is off, off the mesh or on a link, and when no mesh point lies near the target.
    std::optional<Engine::NavMeshPath> CalculatePath(Engine::Vector3 targetPosition) override;
    void Init() override {}
};

// Exposes one walker to the animation volumes that a body part enters.
class EnemyWalkerProvider : public Engine::Component, public IEnemyWalkerProvider {
public:
    Engine::Ref<EnemyWalkerNavigation> enemyWalker;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyWalker", &EnemyWalkerProvider::enemyWalker);
    }

    IEnemyWalker* EnemyWalker() const override { return enemyWalker.Get(); }
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
