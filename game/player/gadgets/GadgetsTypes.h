#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Player {

// Registers the gadgets (taser, traps), the chase detector, the player's voices and attack reactions, and
// the vibration components for scene files and injection.
void RegisterGamePlayerGadgetsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Player
