#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the navigation and puzzle-state reactions for scene files.
void RegisterNavigationReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
