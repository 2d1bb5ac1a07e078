#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Services {

// The analytics services and the common-parameters component, by the names scene files give them.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Services
