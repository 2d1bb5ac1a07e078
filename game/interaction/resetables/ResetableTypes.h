#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the resetable and its members for scene files.
void RegisterResetableTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
