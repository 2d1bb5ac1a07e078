#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction::Collectables {

// Registers the collectables, their provider and factory for scene files.
void RegisterCollectableTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction::Collectables
