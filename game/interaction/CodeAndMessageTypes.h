#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// The code lock and the text components that put messages on the HUD.
void RegisterCodeAndMessageTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
