/*
 * Enters the navigation components and the settings asset in a type registry, each under its class
 * name; a new navigation type needs its own line here.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
    registry.RegisterComponent<NavMeshAgent>("NavMeshAgent");
    registry.RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
    registry.RegisterComponent<OffMeshLink>("OffMeshLink");
    registry.RegisterComponent<NavMeshModifier>("NavMeshModifier");
    registry.RegisterAsset<NavMeshSettings>("NavMeshSettings");
}

}  // namespace Zundrel::Engine
