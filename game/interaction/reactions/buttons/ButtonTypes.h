#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the contextual buttons and their small select reactions for scene files.
void RegisterButtonTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
