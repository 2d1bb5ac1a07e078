#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Puzzles {

// The rail cart reactions, serial interactable sets, the enemy-triggered restorer and the level selectors.
void RegisterRailCartAndSerialSetTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Puzzles
