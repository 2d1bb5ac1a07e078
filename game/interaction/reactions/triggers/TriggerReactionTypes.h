#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the trigger-enter reactions for scene files.
void RegisterTriggerReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
