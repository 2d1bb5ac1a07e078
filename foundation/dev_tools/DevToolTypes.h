#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Utils {

// Registers the developer scene tools and the editor preferences asset for scene and asset files.
void RegisterFoundationDevToolTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Utils
