#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::IA::Enemy {

// The animation volumes, the animation-event bridges, the animation reactions and the attack reactions.
void RegisterEnemyBodyReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy
