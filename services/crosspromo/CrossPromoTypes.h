#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Services {

// The cross-promotion service, its triggers and the review prompt.
void RegisterCrossPromoTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Services
