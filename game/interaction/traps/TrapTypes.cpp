/*
 * Ties the trap classes to the names scene files use for them, choosing the registration call by
 * whether a class has injected fields.
 */
#include "game/interaction/traps/TrapTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/traps/Trap.h"
#include "game/interaction/traps/TrapReactions.h"

namespace Zundrel::Game::Interaction::Weapons {

void RegisterTrapTypes(Engine::TypeRegistry& registry) {
    // Trap, TrappableTrap and PlaySoundOnTrappableEnter declare injections and so take the
    // injectable form; a class that gains a DeclareInjections needs the same change here.
    Engine::RegisterInjectableComponent<Trap>(registry, "Trap");
    Engine::RegisterInjectableComponent<TrappableTrap>(registry, "TrappableTrap");
    registry.RegisterComponent<ElectrocutableTrap>("ElectrocutableTrap");
    registry.RegisterComponent<TrapOnTrappableEnter>("TrapOnTrappableEnter");
    Engine::RegisterInjectableComponent<PlaySoundOnTrappableEnter>(registry, "PlaySoundOnTrappableEnter");
    registry.RegisterComponent<PlayParticleSystemOnTrappableEnter>("PlayParticleSystemOnTrappableEnter");
    registry.RegisterComponent<ActiveObjectOnTrappableEnter>("ActiveObjectOnTrappableEnter");
    registry.RegisterComponent<SetKinematicOnTrappableEnter>("SetKinematicOnTrappableEnter");
}

}  // namespace Zundrel::Game::Interaction::Weapons
