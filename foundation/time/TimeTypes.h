#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Utils {

// Registers TimeAdapter and KeepAcrossScenesBehaviour for scene files.
void RegisterFoundationTimeTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Utils
