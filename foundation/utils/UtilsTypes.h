#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Utils {

// Registers SpriteProvider for scene files.
void RegisterFoundationUtilsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Utils
