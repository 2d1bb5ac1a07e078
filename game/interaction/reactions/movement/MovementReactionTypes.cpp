/*
 * Ties ten reaction classes to the string names by which the type registry knows them, each string
 * matching its class name. Classes that declare injections go through RegisterInjectableComponent,
 * while those that only declare fields are registered on the registry directly.
 */
#include "game/interaction/reactions/movement/MovementReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/movement/PlayerMovementReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterMovementReactionTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<MovePlayerToPositionOnInteract>(registry,
                                                                        "MovePlayerToPositionOnInteract");
    Engine::RegisterInjectableComponent<AttachPlayerToTransformOnInteract>(
        registry, "AttachPlayerToTransformOnInteract");
    Engine::RegisterInjectableComponent<InstantTeleportPlayerOnInteract>(registry,
                                                                         "InstantTeleportPlayerOnInteract");
    // AnimateCameraOnInteract has no DeclareInjections, so plain registration is enough. Should it
    // gain an injected pointer, it has to move to the injectable call as well, or that pointer
    // would keep its nullptr default.
    registry.RegisterComponent<AnimateCameraOnInteract>("AnimateCameraOnInteract");
    Engine::RegisterInjectableComponent<ChangePlayerSpeedOnInteract>(registry, "ChangePlayerSpeedOnInteract");
    Engine::RegisterInjectableComponent<ChangePlayerHeightOnInteract>(registry,
                                                                      "ChangePlayerHeightOnInteract");
    Engine::RegisterInjectableComponent<StunPlayerOnInteract>(registry, "StunPlayerOnInteract");
    registry.RegisterComponent<SwapPlayerOnInteract>("SwapPlayerOnInteract");
    registry.RegisterComponent<TryCaptureOnInteract>("TryCaptureOnInteract");
    Engine::RegisterInjectableComponent<UseTeleportOnInteract>(registry, "UseTeleportOnInteract");
}

}  // namespace Zundrel::Game::Interaction
