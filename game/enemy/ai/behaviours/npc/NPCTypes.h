#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The non-player characters' behaviours, their destinations manager and the resting animation player.
void RegisterNPCTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
