#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Data {

// Registers DataParser and YoutubersParseable for scene files.
void RegisterFoundationCsvTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Data
