#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Data::Persistence {

// Registers the cloud listener and reader components (and their injections) for scene files.
void RegisterFoundationCloudTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Data::Persistence
