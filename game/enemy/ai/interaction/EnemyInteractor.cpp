#include "game/enemy/ai/interaction/EnemyInteractor.h"

#include "game/enemy/ai/interface/IInteractableByEnemy.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

Engine::Task<> EnemyInteractor::Interact(Interaction::IInteractableByEnemy* interactable,
                                         Engine::Vector3 interactNormal,
                                         Engine::CancellationToken cancellationToken) {
    if (interactable == nullptr) {
        co_return;
    }
    interacting_ = true;
    try {
        co_await interactable->InteractByEnemy(interactNormal, cancellationToken);
    } catch (...) {
        // A failed or cancelled interaction must not leave the enemy busy for good.
        interacting_ = false;
        throw;
    }
    interacting_ = false;
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
