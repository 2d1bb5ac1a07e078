#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Environment {

// The world's reaction components (triggers, checkable events, lifetimes) and the followers, by the
// names scene files give them.
void RegisterWorldReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Environment
