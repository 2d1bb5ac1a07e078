/*
 * Forwards the registry to three narrower registrars, for buttons, movement reactions and weapons.
 * It registers no type itself, so a new component belongs in one of those.
 */
#include "game/interaction/PlayerReactionAndWeaponTypes.h"

#include "game/interaction/reactions/buttons/ButtonTypes.h"
#include "game/interaction/reactions/movement/MovementReactionTypes.h"
#include "game/interaction/weapons/WeaponTypes.h"

namespace Zundrel::Game::Interaction {

void RegisterPlayerReactionAndWeaponTypes(Engine::TypeRegistry& registry) {
    RegisterButtonTypes(registry);
    RegisterMovementReactionTypes(registry);
    Weapons::RegisterWeaponTypes(registry);
}

}  // namespace Zundrel::Game::Interaction
