#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Tutorial {

// The tutorial and its mini tutorials, for scene files.
void RegisterGameTutorialTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Tutorial
