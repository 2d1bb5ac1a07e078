#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Interaction {
class IInteractableByEnemy;
}

namespace Zundrel::Game::IA::Enemy::Abilities {

// Finds doors and interactables in an enemy's way.
class IEnemyInteractableDetector : public virtual IAbility {
public:
    // The interactable to operate, the surface normal where the enemy met it (or zero), and whether the
    // door was open.
    virtual Engine::Event<Interaction::IInteractableByEnemy*, Engine::Vector3, bool>&
    OnInteractionDetected() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
