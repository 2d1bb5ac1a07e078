#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the reactions that act on the player avatar for scene files.
void RegisterMovementReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
