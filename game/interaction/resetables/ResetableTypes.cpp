/*
 * Ties the reset component classes to the names the type registry knows them by, and must run
 * before scenes using those names are loaded.
 */
#include "game/interaction/resetables/ResetableTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/resetables/ResetMembers.h"
#include "game/interaction/resetables/Resetable.h"

namespace Zundrel::Game::Interaction {

void RegisterResetableTypes(Engine::TypeRegistry& registry) {
    using namespace Resetables;
    // The string is the key, not the C++ class name: a class can be renamed while its string
    // stays, but a changed string no longer matches scenes that use the old one. OnReset is not
    // registered, because its pure virtual DOReset makes it impossible to instantiate.
    registry.RegisterComponent<Resetable>("Resetable");
    registry.RegisterComponent<SetPositionAndRotationOnReset>("SetPositionAndRotationOnReset");
    registry.RegisterComponent<SetParentOnReset>("SetParentOnReset");
    registry.RegisterComponent<SetDefaultMaterialOnReset>("SetDefaultMaterialOnReset");
    registry.RegisterComponent<EnableColliderOnReset>("EnableColliderOnReset");
    registry.RegisterComponent<EnableInteractableOnReset>("EnableInteractableOnReset");
    registry.RegisterComponent<EnableOtherInteractableOnReset>("EnableOtherInteractableOnReset");
    registry.RegisterComponent<EnableOrDisableObjectOnReset>("EnableOrDisableObjectOnReset");
    registry.RegisterComponent<EnableNavMeshObstacleOnReset>("EnableNavMeshObstacleOnReset");
    registry.RegisterComponent<OpenDoorOnReset>("OpenDoorOnReset");
    registry.RegisterComponent<DoneSettableOnReset>("DoneSettableOnReset");
    registry.RegisterComponent<ProgressOnHoldTimeInteractionOnReset>("ProgressOnHoldTimeInteractionOnReset");
    registry.RegisterComponent<InteractWithTimeOnReset>("InteractWithTimeOnReset");
}

}  // namespace Zundrel::Game::Interaction
