#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Environment {

// The trigger volumes with conditions: the hint trigger, the gates, the controllers and the consequences.
void RegisterTriggerVolumeTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Environment
