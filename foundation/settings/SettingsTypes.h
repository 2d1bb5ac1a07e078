#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Data {

// Registers the settings components (SaveLoadService, VornFlaresManager, the difficulty value providers)
// and their injections for scene files.
void RegisterFoundationSettingsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Data
