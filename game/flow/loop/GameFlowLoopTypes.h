#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game {

// Registers the game loop, the restarter, the enemies starter, the game-over cutscene provider, the game
// selector, the game-flow reactions, the routes and the progress services for scene files.
void RegisterGameFlowLoopTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game
