/*
 * Makes the enemy reaction components known to the engine's type registry, each under its class
 * name as a string. Two routes are used: RegisterComponent on the registry itself, and the free
 * function RegisterInjectableComponent, which takes the registry as its first argument. Among the
 * types from EnemyEffectReactions.h and EnemySoundReactions.h, those with a DeclareInjections, own
 * or inherited, take the second route and the others take the first. No call uses the result of
 * another.
 */
#include "game/enemy/ai/reactions/EnemyReactionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"
#include "game/enemy/ai/reactions/AnimationEventReactions.h"
#include "game/enemy/ai/reactions/CheckableEventReactions.h"
#include "game/enemy/ai/reactions/EnemyEffectReactions.h"
#include "game/enemy/ai/reactions/EnemySoundReactions.h"
#include "game/enemy/ai/reactions/FollowPlayerReactions.h"
#include "game/enemy/ai/reactions/TriggerReactions.h"

namespace Zundrel::Game::IA::Enemy {

// A new reaction needs its header included above, because the templates need the complete type,
// then a call on the route that fits its injections and a string equal to the class name. The
// string leaves out the namespace, so two classes of the same name in Behaviour and Abilities
// would ask for the same string. Renaming a class changes only the template argument; the string
// has to be changed, or kept on purpose, by hand.
void RegisterEnemyReactionTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Behaviour::EnemyObjectShowerProvider>("EnemyObjectShowerProvider");
    registry.RegisterComponent<Behaviour::EnemyObjectShower>("EnemyObjectShower");
    registry.RegisterComponent<Behaviour::EnemyObjectShowerSetter>("EnemyObjectShowerSetter");
    registry.RegisterComponent<Behaviour::EnemyAnimatorAnimationPlayer>("EnemyAnimatorAnimationPlayer");

    // The routes are mixed within a group: the PlayRandomizableVoices types are plain while the
    // PlaySound types beside them are injectable. Choose the route by the type's own declarations,
    // not by copying the neighbouring call.
    registry.RegisterComponent<PlayRandomizableVoicesOnFollowPlayer>("PlayRandomizableVoicesOnFollowPlayer");
    Engine::RegisterInjectableComponent<PlaySoundOnFollowPlayer>(registry, "PlaySoundOnFollowPlayer");
    registry.RegisterComponent<PlayRandomizableVoicesOnReachPatrolPoint>(
        "PlayRandomizableVoicesOnReachPatrolPoint");
    Engine::RegisterInjectableComponent<PlaySoundOnReachPatrolPoint>(registry, "PlaySoundOnReachPatrolPoint");
    registry.RegisterComponent<ResetPathProviderOnFollowPlayer>("ResetPathProviderOnFollowPlayer");
    registry.RegisterComponent<Behaviour::HideObjectOnFollowPlayer>("HideObjectOnFollowPlayer");
    // Not to be confused with CheckableEventWhileFollowPlayer a few calls below: the two are
    // separate types with separate strings, and they take different routes.
    registry.RegisterComponent<CheckableEventWhileEnemyIsFollowingPlayer>(
        "CheckableEventWhileEnemyIsFollowingPlayer");
    Engine::RegisterInjectableComponent<PlaySoundWhileFollowPlayer>(registry, "PlaySoundWhileFollowPlayer");
    Engine::RegisterInjectableComponent<CheckableEventWhileFollowPlayer>(registry,
                                                                         "CheckableEventWhileFollowPlayer");
    Engine::RegisterInjectableComponent<DisableSceneObjectWhileEnemyIsFollowingPlayer>(
        registry, "DisableSceneObjectWhileEnemyIsFollowingPlayer");
    Engine::RegisterInjectableComponent<DisableInteractableWhileEnemyIsFollowingPlayer>(
        registry, "DisableInteractableWhileEnemyIsFollowingPlayer");
    registry.RegisterComponent<ActiveObjectOnFollowPlayer>("ActiveObjectOnFollowPlayer");

    // The three animation reactions declare no injected members. Their animators come from a
    // declared field or from the parents at start, so the plain route is enough.
    registry.RegisterComponent<PlayAnimationOnSeePlayer>("PlayAnimationOnSeePlayer");
    registry.RegisterComponent<PlayAnimationOnStopWalking>("PlayAnimationOnStopWalking");
    registry.RegisterComponent<PlayAnimationOnStopFollowingPlayer>("PlayAnimationOnStopFollowingPlayer");
    // The player pointer is injected, and Start and the distance test both belong to a component
    // that depends on it, so this type takes the injectable route.
    Engine::RegisterInjectableComponent<PlayParticleSystemOnStunPlayer>(registry,
                                                                        "PlayParticleSystemOnStunPlayer");
    // Derives from the type registered just before it and overrides only OnPlayerStun. It inherits
    // the static DeclareFields and DeclareInjections, so it has the same fields and also needs the
    // player injected. It still needs its own call, because registering the base does not give the
    // derived class a name. Its namespace lies outside Zundrel, so it is written in full.
    Engine::RegisterInjectableComponent<Vorn::Code::VFX::PlayParticleSystemOnStunPlayerNoDependencies>(
        registry, "PlayParticleSystemOnStunPlayerNoDependencies");
    // From here to PlaySoundOnSleep each type has an injected audioProvider, which starts as
    // nullptr. The pointer matters for stopping sounds as well as playing them: the end of a rest
    // skips the stop call when it is null.
    Engine::RegisterInjectableComponent<PlaySoundAfterAttack>(registry, "PlaySoundAfterAttack");
    Engine::RegisterInjectableComponent<PlaySoundOnArriveLastSeenPosition>(
        registry, "PlaySoundOnArriveLastSeenPosition");
    Engine::RegisterInjectableComponent<PlaySoundOnFallPlayer>(registry, "PlaySoundOnFallPlayer");
    Engine::RegisterInjectableComponent<PlaySoundOnStunPlayer>(registry, "PlaySoundOnStunPlayer");
    Engine::RegisterInjectableComponent<PlaySoundOnHearNoise>(registry, "PlaySoundOnHearNoise");
    Engine::RegisterInjectableComponent<PlaySoundOnLeaveMyZone>(registry, "PlaySoundOnLeaveMyZone");
    Engine::RegisterInjectableComponent<PlaySoundOnSeePlayer>(registry, "PlaySoundOnSeePlayer");
    Engine::RegisterInjectableComponent<PlaySoundOnStopFollowingPlayer>(registry,
                                                                        "PlaySoundOnStopFollowingPlayer");
    Engine::RegisterInjectableComponent<PlaySoundOnRestingCloseEyes>(registry, "PlaySoundOnRestingCloseEyes");
    Engine::RegisterInjectableComponent<PlaySoundOnSleep>(registry, "PlaySoundOnSleep");
    // Both rest reactions work on an object or an animator named in their fields and inject
    // nothing, unlike the two rest sounds above.
    registry.RegisterComponent<Behaviour::ActiveObjectWhileSleeping>("ActiveObjectWhileSleeping");
    registry.RegisterComponent<Behaviour::SetAnimatorBooleanParameterOnResting>(
        "SetAnimatorBooleanParameterOnResting");
    // These two react to noise as PlaySoundOnHearNoise does, but declare no injected members, so
    // they are plain.
    registry.RegisterComponent<EnemyDoAnimationOnHearNoise>("EnemyDoAnimationOnHearNoise");
    registry.RegisterComponent<EnemyDropObjectOnHearNoise>("EnemyDropObjectOnHearNoise");
    // The sight, the walker and the path calculator are declared fields of this type, not injected
    // ones, which is why it stays on the plain route.
    registry.RegisterComponent<Abilities::RunAwaySetWalkerFarthestDestinationOnSeeTarget>(
        "RunAwaySetWalkerFarthestDestinationOnSeeTarget");
    registry.RegisterComponent<MoveEnemyToPositionOnSeePlayer>("MoveEnemyToPositionOnSeePlayer");
    // Declares three injected pointers and no DeclareFields of its own, so there is nothing to set
    // on it by hand.
    Engine::RegisterInjectableComponent<HidePauseButtonOnPlayerCatched>(registry,
                                                                        "HidePauseButtonOnPlayerCatched");

    // The achieve and fail variants are separate classes, each with its own string, so a change to
    // one registration does not carry over to the other.
    Engine::RegisterInjectableComponent<ForceEndBehaviourOnAchieveCheckableEvent>(
        registry, "ForceEndBehaviourOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<ForceEndBehaviourOnFailCheckableEvent>(
        registry, "ForceEndBehaviourOnFailCheckableEvent");
    Engine::RegisterInjectableComponent<CallEnemyToPositionOnAchieveCheckableEvent>(
        registry, "CallEnemyToPositionOnAchieveCheckableEvent");
    // The run of trigger and interact reactions down to ChangeNPCPatrolDestinationOnTriggerEnter
    // is plain, while the checkable-event reactions before and after it are injectable.
    registry.RegisterComponent<Behaviour::ChangeTargetMaskerValueOnTriggerEnter>(
        "ChangeTargetMaskerValueOnTriggerEnter");
    registry.RegisterComponent<ChangeTransformWhereBeginOnTriggerEnter>(
        "ChangeTransformWhereBeginOnTriggerEnter");
    registry.RegisterComponent<ActiveObjectOnEnemyTriggerEnter>("ActiveObjectOnEnemyTriggerEnter");
    registry.RegisterComponent<EnableColliderOnTagTriggerEnter>("EnableColliderOnTagTriggerEnter");
    registry.RegisterComponent<EnemySetNewDestinationOnTriggerEnter>("EnemySetNewDestinationOnTriggerEnter");
    registry.RegisterComponent<EnemyEncloserOnTriggerEnter>("EnemyEncloserOnTriggerEnter");
    registry.RegisterComponent<EnemyBlindOnTriggerEnter>("EnemyBlindOnTriggerEnter");
    registry.RegisterComponent<SetTargetVisibleOnInteract>("SetTargetVisibleOnInteract");
    registry.RegisterComponent<Behaviour::ChangeNPCPatrolDestinationOnTriggerEnter>(
        "ChangeNPCPatrolDestinationOnTriggerEnter");
    Engine::RegisterInjectableComponent<Interaction::BeginInteractableDetectorOnAchieveCheckableEvent>(
        registry, "BeginInteractableDetectorOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<Interaction::StopInteractableDetectorOnAchieveCheckableEvent>(
        registry, "StopInteractableDetectorOnAchieveCheckableEvent");
    // The same patrol change also exists for a trigger, registered just above on the plain route;
    // only the checkable-event forms are injectable.
    Engine::RegisterInjectableComponent<Behaviour::ChangeNPCPatrolDestinationOnAchieveCheckableEvent>(
        registry, "ChangeNPCPatrolDestinationOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<Behaviour::ChangeNPCPatrolDestinationOnFailCheckableEvent>(
        registry, "ChangeNPCPatrolDestinationOnFailCheckableEvent");
    Engine::RegisterInjectableComponent<Behaviour::ProgressProgressableOnAchieveCheckableEvent>(
        registry, "ProgressProgressableOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<Behaviour::ProgressProgressableOnFailCheckableEvent>(
        registry, "ProgressProgressableOnFailCheckableEvent");
    Engine::RegisterInjectableComponent<Behaviour::ProgressProgressableToValueOnAnchieveCheckableEvent>(
        registry, "ProgressProgressableToValueOnAnchieveCheckableEvent");
    Engine::RegisterInjectableComponent<Behaviour::ProgressProgressableToValueOnFailCheckableEvent>(
        registry, "ProgressProgressableToValueOnFailCheckableEvent");

    // Shares its prefix with the two ForceEndBehaviour types for checkable events, yet takes the
    // plain route.
    registry.RegisterComponent<ForceEndBehaviourFromAnimationEvent>("ForceEndBehaviourFromAnimationEvent");
    Engine::RegisterInjectableComponent<Behaviour::PlayEnemyAnimatorAnimationOnAchieveCheckableEvent>(
        registry, "PlayEnemyAnimatorAnimationOnAchieveCheckableEvent");
    Engine::RegisterInjectableComponent<Behaviour::PlayEnemyAnimatorAnimationOnFailCheckableEvent>(
        registry, "PlayEnemyAnimatorAnimationOnFailCheckableEvent");
}

}  // namespace Zundrel::Game::IA::Enemy
