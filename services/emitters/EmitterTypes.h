#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Services {

// The analytics emitters of the menus and the level.
void RegisterAnalyticsEmitterTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Services
