#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// The doors, the double door, their open-close reactions and adjustments, and the hiding places.
void RegisterDoorTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
