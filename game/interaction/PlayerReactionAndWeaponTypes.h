#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// The contextual buttons, the reactions that act on the player, and the weapons.
void RegisterPlayerReactionAndWeaponTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
