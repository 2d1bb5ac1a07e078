/*
 * Lets callers see whether an enemy is busy: Interact sets a flag, awaits the interactable's own
 * task and clears the flag on success, failure or cancellation. A null interactable returns at
 * once without touching it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IEnemyInteractor.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Operates what the enemy's detectors found, one interaction at a time.
class EnemyInteractor : public Engine::Component, public IEnemyInteractor {
public:
    template <class F>
    static void DeclareFields(F&) {}

    bool Interacting() const override { return interacting_; }
    Engine::Task<> Interact(Interaction::IInteractableByEnemy* interactable, Engine::Vector3 interactNormal,
                            Engine::CancellationToken cancellationToken) override;

private:
    bool interacting_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
