#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the interaction area's components for scene files, with their injections.
void RegisterGameInteractionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
