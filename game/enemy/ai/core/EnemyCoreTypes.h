#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA {

// The orchestrator, the behaviour framework, stats, targets, sight and hearing, by the names scene files
// give them.
void RegisterEnemyCoreTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA
