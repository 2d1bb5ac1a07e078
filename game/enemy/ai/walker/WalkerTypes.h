#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::IA::Enemy::Abilities {

// The enemy walker, its path calculator and the walker provider.
void RegisterEnemyWalkerTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Abilities
