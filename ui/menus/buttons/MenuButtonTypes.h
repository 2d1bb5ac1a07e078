#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views {

// The menus' one-job buttons and the two small views.
void RegisterMenuButtonTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
