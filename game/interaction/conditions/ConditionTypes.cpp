/*
 * Enters the conditions, their refusal effects and two helper components into the type registry,
 * each under a string equal to its class name. There are two ways in: types that declare
 * injections go through RegisterInjectableComponent, while those that need only their fields are
 * registered directly. The abstract bases are left out, since no instance of them can exist.
 */
#include "game/interaction/conditions/ConditionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/conditions/ConditionEffects.h"
#include "game/interaction/conditions/ConditionsToInteract.h"
#include "game/interaction/conditions/ItemConditionManager.h"
#include "game/interaction/conditions/SetNewConditionsToInteractable.h"

namespace Zundrel::Game::Interaction {

// A new condition or effect needs its own line here. Choose the call by its DeclareInjections, and
// switch calls when a type gains its first injected member, as the pointer would otherwise keep
// its nullptr default.
void RegisterConditionTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<ConditionToInteract>(registry, "ConditionToInteract");
    RegisterInjectableComponent<ConditionToInteractMultiple>(registry, "ConditionToInteractMultiple");
    // Registered directly because the door test reads only a scene reference and no injected
    // service.
    registry.RegisterComponent<ConditionToInteractDoorIsClosed>("ConditionToInteractDoorIsClosed");
    // Declares no injections of its own but inherits those of ConditionToInteract, so it still
    // takes the injectable route.
    RegisterInjectableComponent<ConditionToInteractEnemyIsNotFollowing>(
        registry, "ConditionToInteractEnemyIsNotFollowing");
    RegisterInjectableComponent<ConditionToInteractInteractionFeedback>(
        registry, "ConditionToInteractInteractionFeedback");
    RegisterInjectableComponent<ConditionToInteractTextFeedback>(registry, "ConditionToInteractTextFeedback");
    RegisterInjectableComponent<ItemConditionToInteractTextFeedback>(registry,
                                                                     "ItemConditionToInteractTextFeedback");

    // The refusal effects begin here. Their registration order has no bearing on playback, which
    // follows the component order on the condition's object.
    RegisterInjectableComponent<ConditionToInteractAchieveEventEffect>(
        registry, "ConditionToInteractAchieveEventEffect");
    RegisterInjectableComponent<ConditionToInteractFailEventEffect>(registry,
                                                                    "ConditionToInteractFailEventEffect");
    registry.RegisterComponent<ConditionToInteractActiveObjectEffect>(
        "ConditionToInteractActiveObjectEffect");
    registry.RegisterComponent<ConditionToInteractEnableInteractableEffect>(
        "ConditionToInteractEnableInteractableEffect");
    registry.RegisterComponent<ConditionToInteractInteractionEffect>("ConditionToInteractInteractionEffect");
    RegisterInjectableComponent<ConditionToInteractDieEffect>(registry, "ConditionToInteractDieEffect");
    RegisterInjectableComponent<ConditionToInteractLightEffect>(registry, "ConditionToInteractLightEffect");
    registry.RegisterComponent<ConditionToInteractMoveEffect>("ConditionToInteractMoveEffect");
    registry.RegisterComponent<ConditionToInteractParticleSystemEffect>(
        "ConditionToInteractParticleSystemEffect");
    registry.RegisterComponent<ConditionToInteractShakeEffect>("ConditionToInteractShakeEffect");
    RegisterInjectableComponent<ConditionToInteractSoundEffect>(registry, "ConditionToInteractSoundEffect");
    RegisterInjectableComponent<ConditionToInteractSoundEffectAtCustomTransform>(
        registry, "ConditionToInteractSoundEffectAtCustomTransform");
    RegisterInjectableComponent<ConditionToInteractTextEffect>(registry, "ConditionToInteractTextEffect");
    RegisterInjectableComponent<ConditionToInteractByCheckableEventTextEffect>(
        registry, "ConditionToInteractByCheckableEventTextEffect");

    registry.RegisterComponent<SetNewConditionsToInteractable>("SetNewConditionsToInteractable");
    RegisterInjectableComponent<ItemConditionManager>(registry, "ItemConditionManager");
}

}  // namespace Zundrel::Game::Interaction
