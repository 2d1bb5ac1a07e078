/*
 * Acts as the single entry point that fills the type registry for the interaction area. It first
 * registers the basic components itself, among them Interactable, Selectable, Grabbable and the
 * hold-time behaviours, and then passes the same registry to one registrar after another, each
 * covering a narrower group. Control only runs downwards: the registrars return nothing, and the
 * registry is the one thing they share. A group whose registrar is not called from here, directly
 * or through another registrar, gets no entries by this path.
 */
#include "game/interaction/InteractionTypes.h"

#include "game/interaction/ItemReactionTypes.h"

#include "engine/di/Container.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/CodeAndMessageTypes.h"
#include "game/interaction/CompositeInteractableTypes.h"
#include "game/interaction/DoorTypes.h"
#include "game/interaction/PlayerReactionAndWeaponTypes.h"
#include "game/interaction/collectables/CollectableTypes.h"
#include "game/interaction/conditions/ConditionTypes.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/InteractableHoldTime.h"
#include "game/interaction/interactables/hold/HoldParticleBehaviours.h"
#include "game/interaction/interactables/hold/HoldTweenBehaviours.h"
#include "game/interaction/interactables/hold/ProgressOnHoldTimeInteraction.h"
#include "game/interaction/items/Grabbable.h"
#include "game/interaction/items/appear/AppearItemTypes.h"
#include "game/interaction/items/triggers/ItemTriggerOwners.h"
#include "game/interaction/reactions/OnInteractSequence.h"
#include "game/interaction/reactions/audiovisual/AudiovisualReactions.h"
#include "game/interaction/reactions/checkable/CheckableReactionTypes.h"
#include "game/interaction/reactions/collision/CollisionReactionTypes.h"
#include "game/interaction/reactions/flow/FlowReactionTypes.h"
#include "game/interaction/reactions/grabdrop/GrabDropReactionTypes.h"
#include "game/interaction/reactions/navigation/NavigationReactionTypes.h"
#include "game/interaction/reactions/spawn/SpawnReactionTypes.h"
#include "game/interaction/reactions/triggers/TriggerReactionTypes.h"
#include "game/interaction/reactions/world/WorldObjectReactions.h"
#include "game/interaction/resetables/ResetableTypes.h"
#include "game/interaction/selection/Selectable.h"
#include "game/interaction/selection/SelectableVariants.h"
#include "game/interaction/traps/TrapTypes.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Interaction {

// Call it once per registry. It has no guard against a second run, which would repeat every
// registration below on the same registry.
void RegisterGameInteractionTypes(Engine::TypeRegistry& registry) {
    namespace Behaviours = Vorn::Code::Game::Interaction::InteractableBehaviours;
    // Plain form, while InteractableHoldTime on the next line is injectable; related types can
    // differ in this.
    registry.RegisterComponent<Interactable>("Interactable");
    Engine::RegisterInjectableComponent<InteractableHoldTime>(registry, "InteractableHoldTime");
    Engine::RegisterInjectableComponent<Selectable>(registry, "Selectable");
    Engine::RegisterInjectableComponent<SelectableChangeMaterial>(registry, "SelectableChangeMaterial");
    Engine::RegisterInjectableComponent<SelectableWithOutline>(registry, "SelectableWithOutline");
    registry.RegisterComponent<Grabbable>("Grabbable");
    registry.RegisterComponent<OnInteractSequence>("OnInteractSequence");
    // The scene name drops the Behaviours prefix, so moving the class to another namespace leaves
    // the string as it is, and scene files keep working.
    registry.RegisterComponent<Behaviours::MoveObjectOnInteractHoldingTime>(
        "MoveObjectOnInteractHoldingTime");
    registry.RegisterComponent<Behaviours::RotateObjectOnInteractHoldingTime>(
        "RotateObjectOnInteractHoldingTime");
    Engine::RegisterInjectableComponent<Behaviours::PlayParticleSystemOnInteractionBegin>(
        registry, "PlayParticleSystemOnInteractionBegin");
    Engine::RegisterInjectableComponent<Behaviours::PlayParticleSystemOnInteractionHoldTime>(
        registry, "PlayParticleSystemOnInteractionHoldTime");
    // This type sits in the Interactables namespace and not in Behaviours, though it too belongs
    // to the hold-time group.
    registry.RegisterComponent<Interactables::ProgressBarOnHoldTimeInteraction>(
        "ProgressBarOnHoldTimeInteraction");
    // From here on the work is delegated. The door, code, item, composite and collectable
    // registrars only add entries and read nothing back, so they do not depend on their place in
    // this list.
    RegisterConditionTypes(registry);
    RegisterItemTriggerTypes(registry);
    RegisterWorldReactionTypes(registry);
    RegisterAudiovisualReactionTypes(registry);
    // Weapons is nested in the current namespace, so the short prefix is enough; the same holds
    // for Collectables below.
    Weapons::RegisterTrapTypes(registry);
    Collectables::RegisterCollectableTypes(registry);
    RegisterSpawnReactionTypes(registry);
    RegisterTriggerReactionTypes(registry);
    RegisterNavigationReactionTypes(registry);
    RegisterDoorTypes(registry);
    RegisterCodeAndMessageTypes(registry);
    // Fans out once more, to buttons, movement reactions and weapons. Calling RegisterWeaponTypes
    // here as well would register the weapons twice.
    RegisterPlayerReactionAndWeaponTypes(registry);
    RegisterCheckableReactionTypes(registry);
    RegisterGrabDropReactionTypes(registry);
    RegisterCollisionReactionTypes(registry);
    RegisterResetableTypes(registry);
    RegisterAppearItemTypes(registry);
    RegisterItemReactionTypes(registry);
    RegisterFlowReactionTypes(registry);
    RegisterCompositeInteractableTypes(registry);
}

}  // namespace Zundrel::Game::Interaction
