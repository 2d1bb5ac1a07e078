/*
 * Enters a mixed group into the type registry: interactables that combine or manage others, the
 * camera and material changers, the explodables, and the components of the map teleport. Two forms
 * alternate, Engine::RegisterInjectableComponent and the registry's own RegisterComponent, and the
 * choice is made type by type. Nothing is kept between calls; the registry is the only output.
 */
#include "game/interaction/CompositeInteractableTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/explodables/Explodable.h"
#include "game/interaction/explodables/GasBottle.h"
#include "game/interaction/interactables/camera/InteractableChangeCamera.h"
#include "game/interaction/interactables/multiple/InteractResponseManager.h"
#include "game/interaction/interactables/multiple/InteractableChangeMaterial.h"
#include "game/interaction/interactables/multiple/InteractableMultiple.h"
#include "game/interaction/reactions/mapteleport/InteractablePauseGameAndShowTransitionView.h"
#include "game/interaction/reactions/mapteleport/MapTeleport.h"

namespace Zundrel::Game::Interaction {

// The Map alias is local to this function, so it shortens the long namespace here without adding a
// name to Zundrel::Game::Interaction.
void RegisterCompositeInteractableTypes(Engine::TypeRegistry& registry) {
    namespace Map = Vorn::Code::UISelection;
    Engine::RegisterInjectableComponent<InteractableMultiple>(registry, "InteractableMultiple");
    Engine::RegisterInjectableComponent<InteractResponseManager>(registry, "InteractResponseManager");
    // Plain form. The collectables show how the two forms are divided: types with Inject or
    // DeclareInjections go through the injectable one, and CollectablesProvider, which has
    // neither, through this one.
    registry.RegisterComponent<InteractableChangeMaterial>("InteractableChangeMaterial");
    Engine::RegisterInjectableComponent<InteractableChangeCamera>(registry, "InteractableChangeCamera");
    Engine::RegisterInjectableComponent<Explodable>(registry, "Explodable");
    Engine::RegisterInjectableComponent<GasBottle>(registry, "GasBottle");
    // The scene name leaves out the namespace, so two classes of the same name in different
    // namespaces would ask for the same entry.
    Engine::RegisterInjectableComponent<Map::VornSelectable>(registry, "VornSelectable");
    registry.RegisterComponent<Map::MapArrowLocation>("MapArrowLocation");
    registry.RegisterComponent<Map::MapInstantTeleportConditionController>(
        "MapInstantTeleportConditionController");
    Engine::RegisterInjectableComponent<Map::DisableInteractionComponentWhileEnemyIsFollowingPlayer>(
        registry, "DisableInteractionComponentWhileEnemyIsFollowingPlayer");
    registry.RegisterComponent<Map::SelectableItemNameChangerWhenEnemyIsFollowing>(
        "SelectableItemNameChangerWhenEnemyIsFollowing");
    Engine::RegisterInjectableComponent<Map::TeleportWithDelayOnInteract>(registry,
                                                                          "TeleportWithDelayOnInteract");
    Engine::RegisterInjectableComponent<Map::InteractablePauseGameAndShowTransitionView>(
        registry, "InteractablePauseGameAndShowTransitionView");
}

}  // namespace Zundrel::Game::Interaction
