/*
 * Enters the world's reaction components in the engine's type registry, each as a pair of C++
 * class and name string. RegisterWorldReactionTypes is the way in from outside; it passes one
 * registry through a series of helpers private to this source file, grouped by theme. The helpers
 * keep no state and read nothing back from the registry. An entry takes one of two routes: the
 * registry's own RegisterComponent, or Engine::RegisterInjectableComponent from the container
 * header, which receives the registry as an argument. A new class needs its header included and an
 * entry in a helper, and a new helper needs a call at the end.
 */
#include "game/world/WorldReactionTypes.h"

#include "engine/di/Container.h"
#include "game/world/aggregates/AggregatingReactions.h"
#include "game/world/electric/Electrocutables.h"
#include "game/world/electric/ElectrocutionReactions.h"
#include "game/world/followers/Followers.h"
#include "game/world/interface/Checker.h"
#include "game/world/lifetimes/LevelSwitches.h"
#include "game/world/lifetimes/Lifetimes.h"
#include "game/world/movers/TimerMovers.h"
#include "game/world/props/Props.h"
#include "game/world/reactions/BehaviourReactions.h"
#include "game/world/reactions/FeedbackReactions.h"
#include "game/world/reactions/InteractableReactions.h"
#include "game/world/reactions/ItemReactions.h"
#include "game/world/reactions/LookReactions.h"
#include "game/world/reactions/ObjectSwitchReactions.h"
#include "game/world/routes/SetByRoute.h"
#include "game/world/spawn/Spawning.h"
#include "game/world/triggers/CheckableTriggerReactions.h"
#include "game/world/triggers/MeltOnTriggerStay.h"
#include "game/world/triggers/TriggerReactions.h"

namespace Zundrel::Game::Environment {

namespace {

// The template argument and the string are separate inputs. The compiler rejects a misspelt class
// but accepts any string, so a slip in the name still builds. If a class is renamed, its string
// can stay as it is and the registered name does not change. This group mixes both registration
// routes, so the right one has to be chosen per class and cannot be read off the group.
void RegisterTriggerReactions(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<AchieveCheckableEventOnPlayerTriggerEnter>(
        registry, "AchieveCheckableEventOnPlayerTriggerEnter");
    RegisterInjectableComponent<AchieveCheckableEventOnPlayerTriggerExit>(
        registry, "AchieveCheckableEventOnPlayerTriggerExit");
    // One letter apart from the first entry of this function, Events against Event, in both class
    // and string. They are two separate registrations; exchanging just the strings would compile
    // and bind each name to the other class.
    RegisterInjectableComponent<AchieveCheckableEventsOnPlayerTriggerEnter>(
        registry, "AchieveCheckableEventsOnPlayerTriggerEnter");
    RegisterInjectableComponent<AchieveCheckableEventOnEnemyTriggerEnter>(
        registry, "AchieveCheckableEventOnEnemyTriggerEnter");
    RegisterInjectableComponent<AchieveCheckableEventOnTagTriggerEnter>(
        registry, "AchieveCheckableEventOnTagTriggerEnter");
    RegisterInjectableComponent<AchieveCheckableEventOnGrabbableTriggerEnter>(
        registry, "AchieveCheckableEventOnGrabbableTriggerEnter");
    RegisterInjectableComponent<AchieveCheckableEventOnTransportTriggerEnter>(
        registry, "AchieveCheckableEventOnTransportTriggerEnter");
    // This entry and the next are the Fail counterparts in the group. They do not mirror the
    // Achieve entries one for one: the tag version is registered for exit here and for enter
    // above, so check the ending before pairing them.
    RegisterInjectableComponent<FailCheckableEventOnEnemyTriggerEnter>(
        registry, "FailCheckableEventOnEnemyTriggerEnter");
    RegisterInjectableComponent<FailCheckableEventOnTagTriggerExit>(registry,
                                                                    "FailCheckableEventOnTagTriggerExit");
    // This and the next three entries go straight to the registry, without the container helper.
    // The two after them use the helper again, so an entry inserted between them should not simply
    // copy the line above it.
    registry.RegisterComponent<ActiveObjectOnPlayerTriggerEnter>("ActiveObjectOnPlayerTriggerEnter");
    registry.RegisterComponent<EnableInteractableOnPlayerTriggerEnter>(
        "EnableInteractableOnPlayerTriggerEnter");
    registry.RegisterComponent<ChangeInteractableConditionsOnPlayerTriggerEnter>(
        "ChangeInteractableConditionsOnPlayerTriggerEnter");
    registry.RegisterComponent<MoveGrabbableToPositionOnGrabbableTriggerEnter>(
        "MoveGrabbableToPositionOnGrabbableTriggerEnter");
    RegisterInjectableComponent<MovePlayerOnTriggerEnter>(registry, "MovePlayerOnTriggerEnter");
    RegisterInjectableComponent<ForceSkipViewOnTransportTriggerEnter>(registry,
                                                                      "ForceSkipViewOnTransportTriggerEnter");
    // Takes the direct route although both neighbours use the helper.
    registry.RegisterComponent<FreePlayerFromTransportOnTriggerEnter>(
        "FreePlayerFromTransportOnTriggerEnter");
    RegisterInjectableComponent<ShowTextOnTriggerEnter>(registry, "ShowTextOnTriggerEnter");
    registry.RegisterComponent<ThrowObjectsOnTriggerEnter>("ThrowObjectsOnTriggerEnter");
    RegisterInjectableComponent<MeltOnTriggerStay>(registry, "MeltOnTriggerStay");
    // Water and Checker have no trigger wording in their names, so a search for the usual suffixes
    // misses them. Checker also has its header in the interface folder, not beside the trigger
    // reactions.
    registry.RegisterComponent<Water>("Water");
    registry.RegisterComponent<Checker>("Checker");
}

// In this group the strings differ from the class names: SmoothTransformFollower is registered as
// FollowTransformSmooth, RagdollFollower as FollowRagdoll and TransformLookAt as LookAtTransform.
// The string is the name the registry is given, so deriving it from the class, or bringing the two
// into line, would change the registered name. All three take the direct route.
void RegisterFollowers(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<SmoothTransformFollower>("FollowTransformSmooth");
    registry.RegisterComponent<RagdollFollower>("FollowRagdoll");
    registry.RegisterComponent<TransformLookAt>("LookAtTransform");
}

// Both routes appear here. The collision, start, time and final mission entries go directly to the
// registry, while those tied to the end of the game or to the start or end of a level go through
// the container helper. A class whose needs change may have to change route as well as code.
void RegisterLifetimes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    registry.RegisterComponent<DestroyOnCollision>("DestroyOnCollision");
    registry.RegisterComponent<DestroyOnCollisionIgnoreTags>("DestroyOnCollisionIgnoreTags");
    registry.RegisterComponent<DestroyOnCollisionWater>("DestroyOnCollisionWater");
    registry.RegisterComponent<DestroyOnStart>("DestroyOnStart");
    registry.RegisterComponent<DestroyOnTime>("DestroyOnTime");
    registry.RegisterComponent<DestroyOnTimeAfterActive>("DestroyOnTimeAfterActive");
    registry.RegisterComponent<DestroyOnFinalMission>("DestroyOnFinalMission");
    registry.RegisterComponent<EnableOnFinalMission>("EnableOnFinalMission");
    RegisterInjectableComponent<DestroyOnEndGame>(registry, "DestroyOnEndGame");
    RegisterInjectableComponent<DestroyOnEndLevel>(registry, "DestroyOnEndLevel");
    RegisterInjectableComponent<InactiveOnEndLevel>(registry, "InactiveOnEndLevel");
    RegisterInjectableComponent<InactiveOnStartLevel>(registry, "InactiveOnStartLevel");
    // Direct, whereas ActiveRandomObjectOnStartLevel just below uses the helper. The names are
    // close but the routes differ, so the two lines are not interchangeable patterns.
    registry.RegisterComponent<ActiveRandomObjectFromList>("ActiveRandomObjectFromList");
    RegisterInjectableComponent<ActiveRandomObjectOnStartLevel>(registry, "ActiveRandomObjectOnStartLevel");
    RegisterInjectableComponent<ActiveObjectOnStartIfPersistentCheckableEvent>(
        registry, "ActiveObjectOnStartIfPersistentCheckableEvent");
    // Raises a checkable event yet is registered with the lifetimes, not with the other Achieve
    // entries in the trigger group.
    RegisterInjectableComponent<AchieveCheckableEventOnTimePlaying>(registry,
                                                                    "AchieveCheckableEventOnTimePlaying");
}

// The largest group. Many names differ only in a plural, in an added Persistent or in Achieve
// against AchieveOrFail, and each is a class of its own. When adding or moving an entry, compare
// class and string word by word: a string copied from a neighbour builds, but then two classes are
// handed over under one name.
void RegisterCheckableEventReactions(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<ActiveObjectOnAchieveCheckableEvent>(registry,
                                                                     "ActiveObjectOnAchieveCheckableEvent");
    RegisterInjectableComponent<ActiveObjectOnTransformOnAchieveCheckableEvent>(
        registry, "ActiveObjectOnTransformOnAchieveCheckableEvent");
    RegisterInjectableComponent<ActiveObjectsOnAchieveCheckableEvent>(registry,
                                                                      "ActiveObjectsOnAchieveCheckableEvent");
    RegisterInjectableComponent<ActiveObjectsFromListOnAchieveCheckableEvent>(
        registry, "ActiveObjectsFromListOnAchieveCheckableEvent");
    // Objects here against Object in the next entry: the plural is the whole difference between
    // the two names, in the class as in the string.
    RegisterInjectableComponent<ActiveRandomObjectsFromListOnAchieveCheckableEvent>(
        registry, "ActiveRandomObjectsFromListOnAchieveCheckableEvent");
    RegisterInjectableComponent<ActiveRandomObjectFromListOnAchieveCheckableEvent>(
        registry, "ActiveRandomObjectFromListOnAchieveCheckableEvent");
    // Three entries share this opening. This one names no Objects, the next adds Objects and the
    // third adds Objects and Persistent, so a shortened search finds more than one.
    RegisterInjectableComponent<ActiveOrUnactiveOnAchieveOrFailCheckableEvent>(
        registry, "ActiveOrUnactiveOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent>(
        registry, "ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<ActiveOrUnactiveObjectsOnAchieveOrFailPersistentCheckableEvent>(
        registry, "ActiveOrUnactiveObjectsOnAchieveOrFailPersistentCheckableEvent");
    // Not to be confused with EnableOrDisableInteractableOnAchieveOrFailCheckableEvent further
    // down, which is a separate class with a separate name.
    RegisterInjectableComponent<ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent>(
        registry, "ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<DeactivateObjectOnAchieveCheckableEvent>(
        registry, "DeactivateObjectOnAchieveCheckableEvent");
    RegisterInjectableComponent<SwitchBetweenObjectsOnAchieveCheckableEvent>(
        registry, "SwitchBetweenObjectsOnAchieveCheckableEvent");
    RegisterInjectableComponent<SwitchSceneObjectOnAchieveOrFailCheckableEvent>(
        registry, "SwitchSceneObjectOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<EnableInteractableOnAchieveCheckableEvent>(
        registry, "EnableInteractableOnAchieveCheckableEvent");
    RegisterInjectableComponent<DisableInteractableOnAchieveCheckableEvent>(
        registry, "DisableInteractableOnAchieveCheckableEvent");
    RegisterInjectableComponent<EnableOrDisableInteractableOnAchieveOrFailCheckableEvent>(
        registry, "EnableOrDisableInteractableOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<DisableColliderOnAchieveCheckableEvent>(
        registry, "DisableColliderOnAchieveCheckableEvent");
    RegisterInjectableComponent<EnableRendererOnAchieveCheckableEvent>(
        registry, "EnableRendererOnAchieveCheckableEvent");
    RegisterInjectableComponent<EnableOrDisableCarveOnAchieveOrFailCheckableEvent>(
        registry, "EnableOrDisableCarveOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<AppearItemOnAchieveCheckableEvent>(registry,
                                                                   "AppearItemOnAchieveCheckableEvent");
    RegisterInjectableComponent<ConsumeOnAchieveCheckableEvent>(registry, "ConsumeOnAchieveCheckableEvent");
    RegisterInjectableComponent<ConsumeAndExchangeGrabbableOnAchieveCheckableEvent>(
        registry, "ConsumeAndExchangeGrabbableOnAchieveCheckableEvent");
    RegisterInjectableComponent<ChangeItemNameOnAchieveCheckableEvent>(
        registry, "ChangeItemNameOnAchieveCheckableEvent");
    // The next entry has SkinRenderer in its name and is registered separately; neither name
    // stands in for the other.
    RegisterInjectableComponent<ChangeMaterialOnAchieveCheckableEvent>(
        registry, "ChangeMaterialOnAchieveCheckableEvent");
    RegisterInjectableComponent<ChangeMaterialSkinRendererOnAchieveCheckableEvent>(
        registry, "ChangeMaterialSkinRendererOnAchieveCheckableEvent");
    RegisterInjectableComponent<ChangeSpriteOnAchieveCheckableEvent>(registry,
                                                                     "ChangeSpriteOnAchieveCheckableEvent");
    RegisterInjectableComponent<ChangeUIColorOnAchieveCheckableEvent>(registry,
                                                                      "ChangeUIColorOnAchieveCheckableEvent");
    RegisterInjectableComponent<FadeImageOnAchieveCheckableEvent>(registry,
                                                                  "FadeImageOnAchieveCheckableEvent");
    RegisterInjectableComponent<SetFloatOnAchieveCheckableEvent>(registry, "SetFloatOnAchieveCheckableEvent");
    RegisterInjectableComponent<BeginEnvironmentBehaviourOnAchieveCheckableEvent>(
        registry, "BeginEnvironmentBehaviourOnAchieveCheckableEvent");
    RegisterInjectableComponent<StopEnvironmentBehaviourOnAchieveCheckableEvent>(
        registry, "StopEnvironmentBehaviourOnAchieveCheckableEvent");
    RegisterInjectableComponent<CancelCancellableSequenceOnAchieveCheckableEvent>(
        registry, "CancelCancellableSequenceOnAchieveCheckableEvent");
    // The exception in this function: it goes directly to the registry, while the other entries
    // use the container helper. Its name ends in an enemy's being killed, not in a checkable
    // event, and it sits here beside the Cancel entry it resembles.
    registry.RegisterComponent<CancelCancellableSequenceOnEnemyBeKilled>(
        "CancelCancellableSequenceOnEnemyBeKilled");
    RegisterInjectableComponent<PlayParticleSystemOnAchieveCheckableEvent>(
        registry, "PlayParticleSystemOnAchieveCheckableEvent");
    RegisterInjectableComponent<EmitParticleSystemOnAchieveOrFailCheckableEvent>(
        registry, "EmitParticleSystemOnAchieveOrFailCheckableEvent");
    RegisterInjectableComponent<ShakePlayerCameraOnAchieveCheckableEvent>(
        registry, "ShakePlayerCameraOnAchieveCheckableEvent");
}

// Each entry here takes the container route. ShowTextOnAchieveCheckableEvent has a near namesake
// in the trigger group, ShowTextOnTriggerEnter, so an entry that shows text may be in either
// place.
void RegisterFeedbackReactions(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<ShowTextOnAchieveCheckableEvent>(registry, "ShowTextOnAchieveCheckableEvent");
    RegisterInjectableComponent<ShowInAppReviewOnAchieveCheckableEvent>(
        registry, "ShowInAppReviewOnAchieveCheckableEvent");
    // Any is the one word that separates this name from the previous entry, and both are
    // registered.
    RegisterInjectableComponent<ShowInAppReviewOnAchieveAnyCheckableEvent>(
        registry, "ShowInAppReviewOnAchieveAnyCheckableEvent");
    RegisterInjectableComponent<SendAnalyticsEventOnAchieveCheckableEvent>(
        registry, "SendAnalyticsEventOnAchieveCheckableEvent");
    // Puzle is spelt the same way in the class and in the string. Changing the string would change
    // the registered name, while changing the class alone would not.
    RegisterInjectableComponent<SendPuzleAnalyticsEventOnAchieveCheckableEvent>(
        registry, "SendPuzleAnalyticsEventOnAchieveCheckableEvent");
}

// A single entry needs the container helper, so it is called with its full Engine:: name and no
// using declaration is made. The rest go directly to the registry.
void RegisterProps(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<PlayRandomAnimations>(registry, "PlayRandomAnimations");
    registry.RegisterComponent<PlayAnimationOnEnable>("PlayAnimationOnEnable");
    registry.RegisterComponent<AnimateObjectOnInteract>("AnimateObjectOnInteract");
    registry.RegisterComponent<ActivateOnAnimationEvent>("ActivateOnAnimationEvent");
    registry.RegisterComponent<SpeedAnimator>("SpeedAnimator");
    registry.RegisterComponent<SetAnimatorTimeOnStart>("SetAnimatorTimeOnStart");
    registry.RegisterComponent<ParticlesSystemOnEnable>("ParticlesSystemOnEnable");
    // Two different classes share this name, one in the global namespace and one in Environment.
    // The leading :: picks the global one; without it, lookup from inside this namespace finds the
    // Environment class and both lines would register the same type.
    registry.RegisterComponent<::PlayParticlesOnEnableObject>("PlayParticlesOnEnableObject");
    // The Environment class of the same name. The prefix in the string keeps its registered name
    // apart from the global class's, which holds the plain one. It is the one string in this
    // function with a namespace part.
    registry.RegisterComponent<PlayParticlesOnEnableObject>("Environment.PlayParticlesOnEnableObject");
    registry.RegisterComponent<ParticleCollisionReceiver>("ParticleCollisionReceiver");
    registry.RegisterComponent<ObjectsTransformsRandomizer>("ObjectsTransformsRandomizer");
    registry.RegisterComponent<ChangeRandomMeshOnStart>("ChangeRandomMeshOnStart");
    registry.RegisterComponent<AnimateUVs>("AnimateUVs");
    registry.RegisterComponent<LightbarDemo>("LightbarDemo");
    registry.RegisterComponent<SetNullParentOnEnable>("SetNullParentOnEnable");
    registry.RegisterComponent<RotateOnDrag>("RotateOnDrag");
    registry.RegisterComponent<DoRotate>("DoRotate");
    registry.RegisterComponent<RotateToOnPressButton>("RotateToOnPressButton");
    registry.RegisterComponent<DoOnPressButton>("DoOnPressButton");
}

// Mixes both routes. The electrocutable and hittable entries and those that achieve or fail
// checkable events use the container helper, while the animator, interactable and character death
// entries go directly to the registry.
void RegisterElectricReactions(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<ElectrocutableBasic>(registry, "ElectrocutableBasic");
    // The Temp classes are registered beside their plain counterparts under their own names, so
    // dropping the suffix from a string would make it collide with the entry before it.
    RegisterInjectableComponent<ElectrocutableBasicTemp>(registry, "ElectrocutableBasicTemp");
    RegisterInjectableComponent<HittableByProjectilBasic>(registry, "HittableByProjectilBasic");
    RegisterInjectableComponent<HittableByProjectilBasicTemp>(registry, "HittableByProjectilBasicTemp");
    registry.RegisterComponent<ElectrocuteOnTriggerStay>("ElectrocuteOnTriggerStay");
    registry.RegisterComponent<AnimatorStateOnElectrocuted>("AnimatorStateOnElectrocuted");
    registry.RegisterComponent<AnimatorStateOnHittedByProjectil>("AnimatorStateOnHittedByProjectil");
    RegisterInjectableComponent<AchieveCheckableEventOnElectrocuted>(registry,
                                                                     "AchieveCheckableEventOnElectrocuted");
    // AchieveOrFail here against Achieve in the entry above: two classes, both registered. The
    // projectile side has an Achieve entry alone.
    RegisterInjectableComponent<AchieveOrFailCheckableEventOnElectrocuted>(
        registry, "AchieveOrFailCheckableEventOnElectrocuted");
    RegisterInjectableComponent<AchieveCheckableEventOnHittedByProjectil>(
        registry, "AchieveCheckableEventOnHittedByProjectil");
    registry.RegisterComponent<DisableInteractableOnElectrocuted>("DisableInteractableOnElectrocuted");
    registry.RegisterComponent<CharacterDeathOnElectrocutedAndRestored>(
        "CharacterDeathOnElectrocutedAndRestored");
    registry.RegisterComponent<CharacterDeathOnHittedByProjectilAndRestored>(
        "CharacterDeathOnHittedByProjectilAndRestored");
    // The class is in Vorn::Code::VFX and has to be written out in full, but its registered name
    // is the bare class name. The namespace is not part of the string.
    RegisterInjectableComponent<Vorn::Code::VFX::ElectrocutedVFX>(registry, "ElectrocutedVFX");
}

// Covers more than spawning: collecting, throwing a copy, achieving an event by string and the
// rewarded ad entry are registered here too. Look here for OnInteract entries that are absent from
// the props group.
void RegisterSpawning(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<SpawnItemOnInteract>(registry, "SpawnItemOnInteract");
    RegisterInjectableComponent<SpawnItemOnAchieveEvent>(registry, "SpawnItemOnAchieveEvent");
    RegisterInjectableComponent<SpawnItemOnRandomPositionOnStart>(registry,
                                                                  "SpawnItemOnRandomPositionOnStart");
    // The one entry of this group that goes directly to the registry; the other spawn entries
    // around it use the container helper.
    registry.RegisterComponent<SpawnItemOnInteractableProvidedAutomatically>(
        "SpawnItemOnInteractableProvidedAutomatically");
    RegisterInjectableComponent<CollectOnTriggerEnter>(registry, "CollectOnTriggerEnter");
    RegisterInjectableComponent<CopyAndThrowActiveObjectOnInteract>(registry,
                                                                    "CopyAndThrowActiveObjectOnInteract");
    RegisterInjectableComponent<AchieveStringCheckableEventOnInteract>(
        registry, "AchieveStringCheckableEventOnInteract");
    // Written with its full namespace because the class is in Vorn::Code::Achievers. As with
    // ElectrocutedVFX, the string leaves the namespace out.
    RegisterInjectableComponent<Vorn::Code::Achievers::WatchRewardedAdOnInteract>(
        registry, "WatchRewardedAdOnInteract");
}

// Each entry uses the container helper. The names here speak of several or multiple events, an
// amount or a set of grabbables; reactions named after a single checkable event are in the larger
// group above.
void RegisterAggregatingReactions(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<ShowCountOnAchieveSeveralCheckableEvents>(
        registry, "ShowCountOnAchieveSeveralCheckableEvents");
    RegisterInjectableComponent<InteractIfMultipleCheckableEventsAchievedOrFailed>(
        registry, "InteractIfMultipleCheckableEventsAchievedOrFailed");
    RegisterInjectableComponent<FillOrUnFillOnAchieveOrFailMultipleCheckableEvents>(
        registry, "FillOrUnFillOnAchieveOrFailMultipleCheckableEvents");
    // Shares its long opening with the next entry, and the difference lies in the ending,
    // CompleteCheckableEventsAmount against FulfillGrabbables. Compare the ends of the lines when
    // editing.
    RegisterInjectableComponent<AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount>(
        registry, "AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount");
    RegisterInjectableComponent<AchieveOrFailCheckableEventOnFulfillGrabbables>(
        registry, "AchieveOrFailCheckableEventOnFulfillGrabbables");
}

// The two timer entries use the container helper and the score one between them does not, so the
// middle line is not a pattern for a new timer mover.
void RegisterTimerMovers(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<DoMovementWhileTimer>(registry, "DoMovementWhileTimer");
    registry.RegisterComponent<MovementSpeedManagerByScore>("MovementSpeedManagerByScore");
    RegisterInjectableComponent<DoRotateAlongTimer>(registry, "DoRotateAlongTimer");
}

// The classes come from Vorn::Game::Utilities, reached through the alias Routes, which exists in
// this function alone. The strings carry neither the alias nor the namespace, so the alias can be
// renamed without touching a registered name.
void RegisterRouteSetters(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    namespace Routes = Vorn::Game::Utilities;
    RegisterInjectableComponent<Routes::SetStateByRoute>(registry, "SetStateByRoute");
    // Achive is spelt alike in class and string, so a search for Achieve passes over this entry.
    RegisterInjectableComponent<Routes::SetStateByRouteAchiveCheckableEvent>(
        registry, "SetStateByRouteAchiveCheckableEvent");
    RegisterInjectableComponent<Routes::SetZoneConnectorByRoute>(registry, "SetZoneConnectorByRoute");
    RegisterInjectableComponent<Routes::SetColliderByRoute>(registry, "SetColliderByRoute");
    RegisterInjectableComponent<Routes::SetInteractableByRoute>(registry, "SetInteractableByRoute");
    RegisterInjectableComponent<Routes::SetNavMeshObstacleByRoute>(registry, "SetNavMeshObstacleByRoute");
    RegisterInjectableComponent<Routes::SetInteractableHUDByRoute>(registry, "SetInteractableHUDByRoute");
    // Multiple sets this name apart from the entry before it; both classes are registered.
    RegisterInjectableComponent<Routes::SetInteractableMultipleHUDByRoute>(
        registry, "SetInteractableMultipleHUDByRoute");
    // Breaks the ByRoute ending of the other entries, and its condition reads the other way round:
    // not this route.
    RegisterInjectableComponent<Routes::SetInteractableIfNotThisRoute>(registry,
                                                                       "SetInteractableIfNotThisRoute");
}

}  // namespace

// Since the helpers are private to this source file, a group that is not called here is not
// registered at all. No helper uses the result of another, so nothing in this file depends on the
// order of the calls. It must be given a live registry, which is passed by reference to every
// helper.
void RegisterWorldReactionTypes(Engine::TypeRegistry& registry) {
    RegisterProps(registry);
    RegisterFeedbackReactions(registry);
    RegisterTriggerReactions(registry);
    RegisterLifetimes(registry);
    RegisterCheckableEventReactions(registry);
    RegisterFollowers(registry);
    RegisterElectricReactions(registry);
    RegisterSpawning(registry);
    RegisterAggregatingReactions(registry);
    RegisterTimerMovers(registry);
    RegisterRouteSetters(registry);
}

}  // namespace Zundrel::Game::Environment
