#include "game/enemy/ai/behaviours/chase/PatrolAndChaseTypes.h"

#include "engine/di/Container.h"
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerBehaviour.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void RegisterPatrolAndChaseTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<EnemyFollowPlayerBehaviour>(registry, "EnemyFollowPlayerBehaviour");
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
