#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views::Input {

// The skip-interaction buttons and their cheat actions.
void RegisterCheatTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views::Input
