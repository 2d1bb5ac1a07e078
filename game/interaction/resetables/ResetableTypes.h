#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the resetable and its members, and the appear-item sources, for scene files.
void RegisterResetableTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
