#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the collision reactions for scene files, with their injections.
void RegisterCollisionReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
