#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Character {

// The background characters: walker, death counter, patrols and their small components.
void RegisterCharacterTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Character
