/*
 * Enters the doors, the components that react to opening and closing, and the hiding-place
 * components into the type registry. Several included interfaces, such as IPlayer and
 * INoiseManager, are not named in the body. The registration templates are instantiated in this
 * translation unit and may need those full definitions, so an include that looks idle should be
 * tested with a build before it is removed.
 */
#include "game/interaction/DoorTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interactables/adjustment/DisableCollisionWithPlayerDuringAction.h"
#include "game/interaction/interactables/adjustment/InteractableBehavioursOnEnable.h"
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"
#include "game/interaction/reactions/hiding/HidingPlaceCompanions.h"
#include "game/interaction/reactions/openclose/OpenCloseReactions.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Interaction {

// The Behaviours alias covers two of the types below and ends with the function; their scene names
// are written without it.
void RegisterDoorTypes(Engine::TypeRegistry& registry) {
    namespace Behaviours = Vorn::Code::Game::Interaction::InteractableBehaviours;
    Engine::RegisterInjectableComponent<InteractableOpenClose>(registry, "InteractableOpenClose");
    Engine::RegisterInjectableComponent<InteractableDoubleDoorBasic>(registry, "InteractableDoubleDoorBasic");
    Engine::RegisterInjectableComponent<CloseAfterSecondsOnOpen>(registry, "CloseAfterSecondsOnOpen");
    // From here to ActiveObjectOnClose the plain form is used. CloseAfterSecondsOnOpen just above
    // belongs to the same open-close family but takes the injectable form, so the form has to be
    // chosen by the single type and not by its group.
    registry.RegisterComponent<EnableInteractableOnOpen>("EnableInteractableOnOpen");
    registry.RegisterComponent<DisableInteractableOnClose>("DisableInteractableOnClose");
    registry.RegisterComponent<EnableObstacleOnClose>("EnableObstacleOnClose");
    registry.RegisterComponent<DisableObstacleOnOpen>("DisableObstacleOnOpen");
    registry.RegisterComponent<InactiveObjectOnOpen>("InactiveObjectOnOpen");
    registry.RegisterComponent<ActiveObjectOnOpen>("ActiveObjectOnOpen");
    registry.RegisterComponent<ActiveObjectOnClose>("ActiveObjectOnClose");
    Engine::RegisterInjectableComponent<DisableCollisionWithPlayerDuringAction>(
        registry, "DisableCollisionWithPlayerDuringAction");
    Engine::RegisterInjectableComponent<Behaviours::DisableInteractableOnEnable>(
        registry, "DisableInteractableOnEnable");
    // Plain form, although its neighbour from the same namespace is injectable; sharing a
    // namespace or a header does not settle the form.
    registry.RegisterComponent<Behaviours::CloseInteractableDoorOnEnable>("CloseInteractableDoorOnEnable");
    Engine::RegisterInjectableComponent<HideOnEnterPlace>(registry, "HideOnEnterPlace");
    Engine::RegisterInjectableComponent<HiddenStateSetterOnStart>(registry, "HiddenStateSetterOnStart");
    // The one hiding-place entry in plain form; the three around it are injectable.
    registry.RegisterComponent<EnableInteractableWhilePlayerIsHidden>(
        "EnableInteractableWhilePlayerIsHidden");
    Engine::RegisterInjectableComponent<HidingPlaceEnemyInteractionAllower>(
        registry, "HidingPlaceEnemyInteractionAllower");
}

}  // namespace Zundrel::Game::Interaction
