#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction::Weapons {

// Registers the guns, projectiles, targets and their reactions for scene files.
void RegisterWeaponTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction::Weapons
