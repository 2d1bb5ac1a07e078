#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the spawn, fill, collect and consume reactions and the progressable item chain.
void RegisterSpawnReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
