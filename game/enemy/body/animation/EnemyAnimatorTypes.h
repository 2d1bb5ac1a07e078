#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::IA::Enemy::Abilities {

// The enemy animator facade and its helpers.
void RegisterEnemyAnimatorTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Abilities
