#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views {

// The HUD's message views and the recipe message, by the names scene files give them.
void RegisterHudMessageTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
