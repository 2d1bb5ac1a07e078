#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

// Registers Texture2D, Material and Mesh (assets) and MeshRenderer and MeshFilter (components) for scene and
// asset files.
void RegisterEngineNetTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
