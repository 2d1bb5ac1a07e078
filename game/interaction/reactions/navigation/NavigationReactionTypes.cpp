/*
 * Maps type names to the navigation reaction classes, so that scene data can create them by name.
 * The quoted strings are the keys of that lookup, separate from the C++ class names.
 */
#include "game/interaction/reactions/navigation/NavigationReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/navigation/NavigationReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterNavigationReactionTypes(Engine::TypeRegistry& registry) {
    // Registered through the injectable variant because this class declares an injected provider;
    // the reactions below declare only fields.
    Engine::RegisterInjectableComponent<CheckRotationStateOnInteract>(registry,
                                                                      "CheckRotationStateOnInteract");
    registry.RegisterComponent<CarveObjectOnInteract>("CarveObjectOnInteract");
    registry.RegisterComponent<DisableNavmeshObstacleOnInteract>("DisableNavmeshObstacleOnInteract");
    registry.RegisterComponent<ActivateNavMeshLinkOnInteract>("ActivateNavMeshLinkOnInteract");
    registry.RegisterComponent<EnableConnectorOnInteract>("EnableConnectorOnInteract");
    registry.RegisterComponent<UpdateZoneTriggerOnInteract>("UpdateZoneTriggerOnInteract");
    registry.RegisterComponent<CheckTransformInsideTriggerOnInteract>(
        "CheckTransformInsideTriggerOnInteract");
}

}  // namespace Zundrel::Game::Interaction
