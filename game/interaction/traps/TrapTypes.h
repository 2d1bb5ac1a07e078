#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction::Weapons {

// Registers the traps and their springing reactions for scene files.
void RegisterTrapTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction::Weapons
