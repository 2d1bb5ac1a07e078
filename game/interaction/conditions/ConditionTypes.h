#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the conditions to interact, their refusal effects and the condition helpers.
void RegisterConditionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
