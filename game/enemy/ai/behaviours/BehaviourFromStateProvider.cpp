/*
 * Searches the enemy's records in order on each call; a matching record with an empty reference
 * ends the search with null.
 */
#include "game/enemy/ai/behaviours/BehaviourFromStateProvider.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

EnemyBehaviour* BehaviourFromStateProvider::GetEnemyBehaviour(State state) const {
    for (const StateBehaviour& record : behavioursForStates) {
        if (record.State == state) {
            return record.EnemyBehaviour.Get();
        }
    }
    return nullptr;
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
