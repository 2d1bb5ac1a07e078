#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::IA {
class IEnemyWalker;
}

namespace Zundrel::Game::IA::Enemy::Interaction {

// An interactable that an enemy can operate: a door in its way, a hiding place it pulls the player out of.
// Its Enabled flag says whether enemies may use it now.
class IInteractableByEnemy : public virtual Game::Interaction::IInteractable {
public:
    // The enemy's use; the normal is that of the surface where the enemy met it (or zero).
    virtual Engine::Task<> InteractByEnemy(Engine::Vector3 normalVectorInteraction,
                                           Engine::CancellationToken cancellationToken) = 0;
    // Where the walker should stand to use it.
    virtual Engine::Vector3 GetClosestPositionToInteract(IEnemyWalker& enemyWalker) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Interaction
