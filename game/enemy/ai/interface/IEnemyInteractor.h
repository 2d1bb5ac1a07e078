/*
 * Runs an enemy's use of a door or other interactable as an awaitable, cancellable task, with a
 * flag to query whether one is under way.
 */
#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Zundrel::Game::IA::Enemy::Interaction {
class IInteractableByEnemy;
}

namespace Zundrel::Game::IA::Enemy::Abilities {

// Operates the interactables an enemy's detectors found.
class IEnemyInteractor {
public:
    virtual ~IEnemyInteractor() = default;
    virtual bool Interacting() const = 0;
    // The normal may be zero, as the detector's event allows, so check its length before turning
    // by it.
    virtual Engine::Task<> Interact(Interaction::IInteractableByEnemy* interactable,
                                    Engine::Vector3 interactNormal,
                                    Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
