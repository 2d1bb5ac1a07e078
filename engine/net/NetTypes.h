#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

// Registers Texture2D and Material (assets) and MeshRenderer (component) for scene and asset files.
void RegisterEngineNetTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
