#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::IA::Enemy {

// The enemy-event reaction components, the level-scripting components on enemies and the object shower.
void RegisterEnemyReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy
