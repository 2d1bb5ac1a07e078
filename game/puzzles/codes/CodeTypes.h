#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// The level-code generators, clue displays, code entries and their reactions.
void RegisterPuzzleCodeTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
