#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views {

// The HUD's status views: radar, stun and vision overlays, currency, resources, location banner, portrait.
void RegisterStatusViewTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
