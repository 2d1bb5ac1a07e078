#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views::Input {

// The caught, cutscene, skip-event and telescope views, for scene files.
void RegisterInputModeViewTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views::Input
