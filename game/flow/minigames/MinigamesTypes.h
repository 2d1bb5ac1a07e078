#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game {

// Registers the game timer and score, their displays and reactions, the mini-game message and the win
// conditions with their reactions (for scene files and injection).
void RegisterGameFlowMinigamesTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game
