#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the checkable-event reactions for scene files, with their injections.
void RegisterCheckableReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
