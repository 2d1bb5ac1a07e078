#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

// The ragdoll facility by the name scene files give it.
void RegisterRagdollTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
