#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Puzzles {

// The starting-room puzzles, the order puzzle, the target board and the character swap.
void RegisterPuzzleSetUpTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Puzzles
