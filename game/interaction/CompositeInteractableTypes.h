#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// The multiple, response-manager, material and telescope interactables, the bomb and the gas bottle,
// and the map-teleport components.
void RegisterCompositeInteractableTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
