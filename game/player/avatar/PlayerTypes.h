#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Player {

// Registers the avatar's components (player, movement, camera, body animation, scripted animations) for
// scene files, with their injections.
void RegisterGamePlayerTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Player
