/*
 * Ties the grab and drop reaction classes to the names a type registry knows them by. One function
 * does it all on the registry it is given, and it uses two forms of registration: one for classes
 * that declare injections and one for classes that only have fields or nothing to declare. A new
 * reaction needs an entry here and must use the form that fits it.
 */
#include "game/interaction/reactions/grabdrop/GrabDropReactionTypes.h"

#include "engine/di/Container.h"
#include "game/interaction/reactions/grabdrop/AddWayPointOnGrabDrop.h"
#include "game/interaction/reactions/grabdrop/EnableCollisionDetectionOnDrop.h"
#include "game/interaction/reactions/grabdrop/GrabDropReactions.h"

namespace Zundrel::Game::Interaction {

void RegisterGrabDropReactionTypes(Engine::TypeRegistry& registry) {
    // The string is a key of its own, separate from the C++ class name. Scene files refer to it,
    // so a renamed class must keep its old string, unusual spelling included, or existing scenes
    // no longer match.
    Engine::RegisterInjectableComponent<AddWayPointOnGrabDrop>(registry, "AddWayPointOnGrabDrop");
    Engine::RegisterInjectableComponent<CheckableEventOnGrabDrop>(registry, "CheckableEventOnGrabDrop");
    Engine::RegisterInjectableComponent<EnableCollisionDetectionOnDrop>(registry,
                                                                        "EnableCollisionDetectionOnDrop");
    // The plain form fits here because the class has no DeclareInjections. A reaction that gains
    // an injected pointer has to change to the injectable form, since such pointers start as
    // nullptr and the reactions use them unchecked.
    registry.RegisterComponent<AnimatorParameterOnGrabDrop>("AnimatorParameterOnGrabDrop");
    registry.RegisterComponent<ActiveObjectOnGrabDrop>("ActiveObjectOnGrabDrop");
    Engine::RegisterInjectableComponent<ShowThroughtImagePlayerVisionViewOnGrabDrop>(
        registry, "ShowThroughtImagePlayerVisionViewOnGrabDrop");
    Engine::RegisterInjectableComponent<DoPlayerIsHidenFromEnemiesOnGrabDrop>(
        registry, "DoPlayerIsHidenFromEnemiesOnGrabDrop");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnGrabChildGrabbable>(
        registry, "AchieveCheckableEventOnGrabChildGrabbable");
    Engine::RegisterInjectableComponent<StopSoundsOfTransformOnGrab>(registry, "StopSoundsOfTransformOnGrab");
    Engine::RegisterInjectableComponent<FailCheckableEventOnGrab>(registry, "FailCheckableEventOnGrab");
    registry.RegisterComponent<PlayAnimationOnGrab>("PlayAnimationOnGrab");
    Engine::RegisterInjectableComponent<PlaySoundOnDrop>(registry, "PlaySoundOnDrop");
    registry.RegisterComponent<SwitchBetweenObjectsOnDrop>("SwitchBetweenObjectsOnDrop");
    Engine::RegisterInjectableComponent<AchieveCheckableEventOnDrop>(registry, "AchieveCheckableEventOnDrop");
    Engine::RegisterInjectableComponent<FailCheckableEventOnDrop>(registry, "FailCheckableEventOnDrop");
    registry.RegisterComponent<SetRotationOnDrop>("SetRotationOnDrop");
    registry.RegisterComponent<SetColliderTriggerOnDrop>("SetColliderTriggerOnDrop");
    registry.RegisterComponent<AnimatorParameterOnDrop>("AnimatorParameterOnDrop");
    registry.RegisterComponent<EnableInteractableOnDrop>("EnableInteractableOnDrop");
    registry.RegisterComponent<DestroyOnDrop>("DestroyOnDrop");
}

}  // namespace Zundrel::Game::Interaction
