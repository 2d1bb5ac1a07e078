#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the contextual buttons and their small select reactions for scene files.
void RegisterButtonTypes(Engine::TypeRegistry& registry);
// The buttons, the reactions that act on the player, and the weapons.
void RegisterPlayerReactionAndWeaponTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
