/*
 * Registers the components that react to physics collisions, each under its class name. Those that
 * reach events, sound, noise or views get their providers through the container, and the rest are
 * registered directly. A class that gains an injected pointer has to move to the injectable form.
 */
#include "game/interaction/reactions/collision/CollisionReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/collision/CollisionReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterCollisionReactionTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnFallFromHeight>(
        registry, "AchieveCheckableEventOnFallFromHeight");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnCollision>(registry,
                                                                          "AchieveCheckableEventOnCollision");
    Engine::RegisterInjectableComponent<AchieveCheckableEventByTagOnCollision>(
        registry, "AchieveCheckableEventByTagOnCollision");
    Engine::RegisterInjectableComponent<AchieveCheckableEventByGrabbableOnCollision>(
        registry, "AchieveCheckableEventByGrabbableOnCollision");
    Engine::RegisterInjectableComponent<PlaySoundOnCollision>(registry, "PlaySoundOnCollision");
    Engine::RegisterInjectableComponent<PlaySoundByTagOnCollision>(registry, "PlaySoundByTagOnCollision");
    // These five work from the collision, their own fields and the scene, so they need no
    // providers.
    registry.RegisterComponent<BreakOnCollision>("BreakOnCollision");
    registry.RegisterComponent<BreakOnNewPiecesOnCollision>("BreakOnNewPiecesOnCollision");
    registry.RegisterComponent<AppearItemOnCollision>("AppearItemOnCollision");
    registry.RegisterComponent<DecalOnCollision>("DecalOnCollision");
    registry.RegisterComponent<ChangeLayerOnCollision>("ChangeLayerOnCollision");
    // Needs the input controller manager to find the view, whereas the stun itself below goes
    // through the player that was hit.
    Engine::RegisterInjectableComponent<ShowStunPlayer2DEffectViewOnCollision>(
        registry, "ShowStunPlayer2DEffectViewOnCollision");
    registry.RegisterComponent<StunPlayerOnCollision>("StunPlayerOnCollision");
}

}  // namespace Zundrel::Game::Interaction
