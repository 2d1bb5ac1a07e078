/*
 * Runs one enemy as a chain of events: Awake collects the abilities, StartAI places the enemy and
 * begins a behaviour, and from then on sight, hearing, arrival and the behaviour's own end ask the
 * current behaviour for the next State. ApplyAnswer waits for the answer and passes a different
 * State to ChangeBehaviour, which moves the event handlers from the old behaviour to the new one.
 * Some subscriptions work as pairs that swap places, such as seen with lost and killed with
 * resurrected. Event handlers start coroutines without awaiting them, so members can change across
 * a co_await.
 */
#include "game/enemy/ai/core/BasicAI.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/core/ZoneLookup.h"
#include "game/enemy/ai/interface/ICrouch.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/ai/interface/IInteractableByEnemy.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/body/interface/IRagdoll.h"

namespace Zundrel::Game::IA::Enemy {

using Behaviour::StateName;

// Abilities that the object lacks stay empty references, and the other methods test for that
// before use, so an enemy can do without sight, hearing or attacks. Of the abilities, only a
// missing animator or walker is logged, and even then Awake goes on.
void BasicAI::Awake() {
    enemyWalker_ = GetComponent<IEnemyWalker>();
    pathCalculator_ = GetComponent<IPathCalculator>();
    seeTarget_ = GetComponent<IEnemySeeTarget>();
    for (auto* detector : gameObject().GetComponents<Abilities::IEnemyInteractableDetector>()) {
        interactableDetectorAbilities_.emplace_back(detector);
    }
    enemyInteractor_ = GetComponent<Abilities::IEnemyInteractor>();
    playerCatcher_ = GetComponent<IEnemyPlayerCatcher>();
    tackle_ = GetComponent<IEnemyTackleAttack>();
    zoneDetector_ = GetComponent<IEnemyZoneDetector>();
    listenNoiseAbility_ = GetComponent<IEnemyListenNoiseAbility>();
    // The animator facade is looked up on the object named by the field, while the other abilities
    // come from the enemy's own object.
    animator_ = animator ? animator->GetComponent<Abilities::IEnemyAnimator>() : nullptr;
    if (!animator_) {
        Engine::Log::Error(gameObject().name + ": BasicAI field 'animator' names no enemy animator");
    }
    if (!enemyWalker_) {
        Engine::Log::Error(gameObject().name + ": BasicAI finds no IEnemyWalker on its object");
    }

    // A repeated (FromState, Transition) pair is refused by its behaviour (logged); the rest registers.
    for (const Behaviour::StateTransitionState& entry : stateTransitions) {
        // Entries whose FromState has no behaviour, and all entries when the provider is empty,
        // are skipped without a log.
        Behaviour::EnemyBehaviour* behaviour =
            behavioursProvider ? behavioursProvider->GetEnemyBehaviour(entry.FromState) : nullptr;
        if (behaviour != nullptr) {
            behaviour->SetOnTransition(entry.Transition, entry.ToState);
        }
    }

    killable_ = GetComponent<IKillable>();
    if (killable_) {
        // Only the kill event is bound here. OnDie exchanges it for the resurrect event, and
        // OnResurrect exchanges it back.
        killable_->OnBeKilled().Add(this, &BasicAI::OnDie);
    }
    if (auto* ragdoll = GetComponent<Abilities::IRagdoll>()) {
        ragdoll->Initialize();
    }
}

void BasicAI::OnDestroy() {
    if (IKillable* killable = killable_.Get()) {
        // Which of the two life events is attached depends on whether the enemy is dead at this
        // moment, so both are removed.
        killable->OnBeKilled().Remove(this, &BasicAI::OnDie);
        killable->OnResurrect().Remove(this, &BasicAI::OnResurrect);
    }
    if (IEnemyBehaviour* behaviour = currentBehaviour_.Get()) {
        UnsubscribeFromBehaviour(*behaviour);
    }
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        sight->OnTargetSeen().Remove(this, &BasicAI::OnSeeTargetPlayer);
        sight->OnTargetLost().Remove(this, &BasicAI::OnLostTargetPlayer);
    }
    if (IEnemyListenNoiseAbility* hearing = listenNoiseAbility_.Get()) {
        hearing->OnHearNoise().Remove(this, &BasicAI::OnHearNoise);
        hearing->OnHearAlarm().Remove(this, &BasicAI::OnHearAlarm);
    }
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->OnCatchTarget().Remove(this, &BasicAI::CatchPlayer);
    }
    for (auto& detector : interactableDetectorAbilities_) {
        if (detector) {
            detector->OnInteractionDetected().Remove(this, &BasicAI::OnInteractionDetected);
        }
    }
    UnsubscribeFromArrival();
    if (IEnemyTacklePlayer* stuner = tackleStuner_.Get()) {
        stuner->OnStun().Remove(this, &BasicAI::OnTacklePlayer);
    }
    if (Abilities::EnemyDisabler* disabler = enemyDisabler.Get()) {
        disabler->OnDisableAI().Remove(this, &BasicAI::DisableAbilities);
        disabler->OnEnableAI().Remove(this, &BasicAI::EnableAbilities);
    }
}

Engine::Vector3 BasicAI::EyesPosition() const {
    const IEnemySeeTarget* sight = seeTarget_.Get();
    const Engine::Transform* eyes = sight != nullptr ? sight->OriginPoint() : nullptr;
    return eyes != nullptr ? eyes->position() : transform().position();
}

Engine::Vector3 BasicAI::Position() const {
    return enemyWalker_ ? enemyWalker_->Position() : transform().position();
}

Engine::Task<> BasicAI::StartAI(Engine::CancellationToken ct) {
    return StartAI(beginWithState.Get(), ct);
}

void BasicAI::RestartAI() {
    StartAI(beginWithState.Get(), ct_).Forget();
}

// The token is stored before any check, so RestartAI and the event handlers use the newest one
// even if this start ends early. The order matters: the enemy is placed first, then its behaviour
// is chosen, a dead enemy is revived and the zone is forced, and only then does the behaviour
// begin.
Engine::Task<> BasicAI::StartAI(IEnemyStatePosition* initialStateAndPosition, Engine::CancellationToken ct) {
    ct_ = ct;
    if (initialStateAndPosition == nullptr) {
        Engine::Log::Error("AI not started at " + gameObject().name + ": it has no start state");
        co_return;
    }
    Engine::Transform* beginTransform = initialStateAndPosition->BeginInTransform();
    if (enemyWalker_ && beginTransform != nullptr) {
        co_await enemyWalker_->MoveToTransform(*beginTransform, Scene::Location::Initial);
    }
    if (animator_) {
        animator_->Init(enemyWalker_.Get());
    }
    Behaviour::EnemyBehaviour* behaviour =
        behavioursProvider ? behavioursProvider->GetEnemyBehaviour(initialStateAndPosition->State())
                           : nullptr;
    if (behaviour == nullptr) {
        Engine::Log::Error("AI not started at " + gameObject().name);
        co_return;
    }
    currentBehaviour_ = behaviour;
    SubscribeToBehaviour(*behaviour);
    Abilities::EnemyDisabler* disabler = enemyDisabler.Get();
    if (disabler == nullptr) {
        Engine::Log::Error("AI not started at " + gameObject().name +
                           ": BasicAI field 'enemyDisabler' is empty");
        co_return;
    }
    disabler->OnDisableAI().Add(this, &BasicAI::DisableAbilities);
    disabler->OnEnableAI().Add(this, &BasicAI::EnableAbilities);
    if (listenNoiseAbility_) {
        listenNoiseAbility_->BeginAbility();
    }
    if (IKillable* killable = killable_.Get()) {
        // Starting a dead enemy also revives it. OnResurrect is called directly here to reverse
        // what OnDie did: it swaps the life handlers back, listens for arrivals again and switches
        // to Patrol.
        if (!killable->IsAlive()) {
            OnResurrect();
            killable->SetIsAlive(true);
        }
        killable->Init(ct);
    }
    if (auto* crouch = GetComponent<Abilities::ICrouch>()) {
        crouch->StartAbility();
    }
    if (zoneDetector_) {
        // Without a begin transform the detector is forced to null, which clears whatever zone a
        // previous run had forced.
        zoneDetector_->ForceZone(beginTransform != nullptr ? ZoneOfBeginTransform(*beginTransform) : nullptr);
    }
    // The member is read again instead of the local behaviour, because for an enemy that was dead
    // OnResurrect may just have replaced it with Patrol. Such an enemy then begins in Patrol and
    // not in its start State.
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        co_await current->BeginBehaviour(animator_.Get(), ct);
    }
    for (auto& detector : interactableDetectorAbilities_) {
        if (detector) {
            detector->BeginAbility();
            detector->OnInteractionDetected().Add(this, &BasicAI::OnInteractionDetected);
        }
    }
    // Does nothing if OnResurrect already subscribed during this start, thanks to the
    // arrivalSubscribed_ flag.
    SubscribeToArrival();
    EnableAbilities();
    if (auto* enclosable = GetComponent<Abilities::IEnclosableEnemy>()) {
        enclosable->Enclose();
    }
    // Once: a handler added at every day's start would send the enemy to patrol once per day played.
    if (!tackleStuner_) {
        if (auto* stuner = GetComponentInChildren<IEnemyTacklePlayer>()) {
            tackleStuner_ = stuner;
            stuner->OnStun().Add(this, &BasicAI::OnTacklePlayer);
        }
    }
    // A completed start ends with both guards clear, so one left set by a handler of an earlier
    // run that has not returned cannot go on dropping sightings and catches.
    catchingPlayer_ = false;
    seeingPlayer_ = false;
}

// currentBehaviour_ keeps pointing at the finished behaviour, so EnemyBehaviour() still returns it
// after a stop. DisableAbilities finishes that behaviour once more, so SetBehaviourFinished has to
// accept repeated calls.
void BasicAI::StopAI() {
    if (IEnemyBehaviour* behaviour = currentBehaviour_.Get()) {
        behaviour->SetBehaviourFinished();
        UnsubscribeFromBehaviour(*behaviour);
    }
    DisableAbilities();
    if (animator_) {
        animator_->StopWalking();
    }
    // Reaches each IAbility on the enemy's own object, including those for which this class holds
    // no reference.
    for (IAbility* ability : gameObject().GetComponents<IAbility>()) {
        ability->StopAbility();
    }
    // The next start subscribes again; a stopped enemy hands no arrival to its behaviour.
    UnsubscribeFromArrival();
}

// CloseEyes stops the catcher and the tackle as well as the sight, so the enemy goes to Patrol
// without its attacks. The eyes close before the change because the new behaviour can raise
// OnOpenEyes as it begins, and that request then stands.
void BasicAI::GoBlind() {
    CloseEyes();
    ChangeBehaviour(State::Patrol);
}

void BasicAI::SetZone(Scene::ILocationTrigger* zone) {
    Scene::ZoneTrigger* zoneTrigger = AsZoneTrigger(zone);
    if (zone != nullptr && zoneTrigger == nullptr) {
        Engine::Log::Error(gameObject().name + ": SetZone was given '" + zone->TriggerName() +
                           "', which is not a zone trigger; no zone is forced");
    }
    if (zoneDetector_) {
        zoneDetector_->ForceZone(zoneTrigger);
    }
}

// A State without a behaviour leaves the current one running untouched. Asking for the State
// already in force restarts it: its handlers are removed, it is finished, then subscribed and
// begun again. ApplyAnswer compares the States first to avoid that restart.
void BasicAI::ChangeBehaviour(State state) {
    Behaviour::EnemyBehaviour* next =
        behavioursProvider ? behavioursProvider->GetEnemyBehaviour(state) : nullptr;
    if (next == nullptr) {
        return;
    }
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        // The handlers go first, so an end or a new target that the old behaviour raises while
        // finishing no longer reaches this enemy and cannot trigger a second change.
        UnsubscribeFromBehaviour(*current);
        current->SetBehaviourFinished();
        if (debug) {
            Engine::Log::Info(std::string(StateName(current->MyState())) + ": CHANGE BEHAVIOUR to " +
                              std::string(StateName(state)));
        }
    }
    currentBehaviour_ = next;
    // Subscribed before it begins, so that a target position or an eyes event raised during
    // BeginBehaviour is already handled.
    SubscribeToBehaviour(*next);
    next->BeginBehaviour(animator_.Get(), ct_).Forget();
}

void BasicAI::SetNewTargetPosition(Engine::Vector3 position) {
    if (!pathCalculator_ || !enemyWalker_) {
        return;
    }
    // With no path to the position the walker keeps the destination it had.
    if (const std::optional<Engine::NavMeshPath> path = pathCalculator_->CalculatePath(position)) {
        enemyWalker_->SetDestination(*path, position);
    }
}

void BasicAI::SubscribeToBehaviour(IEnemyBehaviour& behaviour) {
    behaviour.OnTargetNewPositionFound().Add(this, &BasicAI::OnCurrentBehaviourTargetNewPosition);
    behaviour.OnEndBehaviour().Add(this, &BasicAI::OnCurrentBehaviourEnd);
    behaviour.OnOpenEyes().Add(this, &BasicAI::OpenEyes);
    behaviour.OnCloseEyes().Add(this, &BasicAI::CloseEyes);
}

void BasicAI::UnsubscribeFromBehaviour(IEnemyBehaviour& behaviour) {
    behaviour.OnTargetNewPositionFound().Remove(this, &BasicAI::OnCurrentBehaviourTargetNewPosition);
    behaviour.OnEndBehaviour().Remove(this, &BasicAI::OnCurrentBehaviourEnd);
    behaviour.OnOpenEyes().Remove(this, &BasicAI::OpenEyes);
    behaviour.OnCloseEyes().Remove(this, &BasicAI::CloseEyes);
}

// Both StartAI and OnResurrect come here, and one start can pass through both. The flag keeps the
// handler attached once, so one arrival asks the behaviour one time.
void BasicAI::SubscribeToArrival() {
    if (enemyWalker_ && !arrivalSubscribed_) {
        enemyWalker_->OnWalkingDestinationReached().Add(this, &BasicAI::ManageDestinationReached);
        arrivalSubscribed_ = true;
    }
}

void BasicAI::UnsubscribeFromArrival() {
    if (enemyWalker_ && arrivalSubscribed_) {
        enemyWalker_->OnWalkingDestinationReached().Remove(this, &BasicAI::ManageDestinationReached);
    }
    // Cleared even when the walker is gone, so a stale flag cannot block a later subscription.
    arrivalSubscribed_ = false;
}

Engine::Task<> BasicAI::ApplyAnswer(Engine::Task<State> answer) {
    const State next = co_await answer;
    // Read after the wait, since another handler may have changed the behaviour meanwhile. If the
    // enemy was in Patrol when asked and the answer is Patrol, nothing happens while it is still
    // there; if it has since moved to another State, the same answer brings it back to Patrol.
    IEnemyBehaviour* current = currentBehaviour_.Get();
    if (current == nullptr || next != current->MyState()) {
        ChangeBehaviour(next);
    }
}

void BasicAI::OnCurrentBehaviourTargetNewPosition(Engine::Vector3 position) {
    SetNewTargetPosition(position);
}

// The behaviour only announces its end; the State to follow comes from DoOnEndState. If that
// answer is the same State, ApplyAnswer starts nothing new.
void BasicAI::OnCurrentBehaviourEnd() {
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        ApplyAnswer(current->DoOnEndState(ct_)).Forget();
    }
}

void BasicAI::ManageDestinationReached() {
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        ApplyAnswer(current->DoOnTargetReached(ct_)).Forget();
    }
}

void BasicAI::OnHearNoise(Engine::Vector3 position, Scene::Location location) {
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        ApplyAnswer(current->DoOnHearNoise(position, location, ct_)).Forget();
    }
}

void BasicAI::OnHearAlarm(Engine::Vector3 position, Scene::Location location) {
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        ApplyAnswer(current->DoOnAlarm(position, location, ct_)).Forget();
    }
}

void BasicAI::OpenEyes() {
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        sight->BeginAbility();
        sight->OnTargetSeen().Add(this, &BasicAI::OnSeeTargetPlayer);
    }
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->BeginAbility();
        catcher->OnCatchTarget().Add(this, &BasicAI::CatchPlayer);
    }
    if (IEnemyTackleAttack* tackle = tackle_.Get()) {
        tackle->BeginAbility();
    }
}

// Hearing and the interaction detectors are left alone, so an enemy with closed eyes still reacts
// to noises and alarms.
void BasicAI::CloseEyes() {
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->StopAbility();
        catcher->OnCatchTarget().Remove(this, &BasicAI::CatchPlayer);
    }
    if (IEnemyTackleAttack* tackle = tackle_.Get()) {
        tackle->StopAbility();
    }
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        sight->StopAbility();
        sight->OnTargetSeen().Remove(this, &BasicAI::OnSeeTargetPlayer);
    }
}

// The disabler's event calls a plain void handler, so the coroutine is started here and left to
// run. StartAI uses the same route and can therefore finish before the behaviour has completed its
// second beginning.
void BasicAI::EnableAbilities() {
    EnableAbilitiesTask().Forget();
}

Engine::Task<> BasicAI::EnableAbilitiesTask() {
    if (IEnemyListenNoiseAbility* hearing = listenNoiseAbility_.Get()) {
        hearing->OnHearNoise().Add(this, &BasicAI::OnHearNoise);
        hearing->OnHearAlarm().Add(this, &BasicAI::OnHearAlarm);
    }
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->BeginAbility();
        catcher->OnCatchTarget().Add(this, &BasicAI::CatchPlayer);
    }
    if (IEnemyTackleAttack* tackle = tackle_.Get()) {
        tackle->BeginAbility();
    }
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        sight->OnTargetSeen().Add(this, &BasicAI::OnSeeTargetPlayer);
        sight->OnTargetLost().Add(this, &BasicAI::OnLostTargetPlayer);
    }
    // This call is what begins the sight ability; the block above only attaches handlers to it.
    OpenEyes();
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->OnResurrect();
    }
    if (animator_) {
        animator_->Init(enemyWalker_.Get());
    }
    for (auto& detector : interactableDetectorAbilities_) {
        if (detector) {
            detector->BeginAbility();
            detector->OnInteractionDetected().Add(this, &BasicAI::OnInteractionDetected);
        }
    }
    // DisableAbilities finished the behaviour, so enabling has to begin it again, or the enemy
    // would stand with its senses on and no behaviour running.
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        co_await current->BeginBehaviour(animator_.Get(), ct_);
    }
}

// For hearing only the handlers are detached; the ability itself is not stopped here. The sight is
// stopped through CloseEyes. currentBehaviour_ stays set, which lets EnableAbilitiesTask take up
// the same behaviour later.
void BasicAI::DisableAbilities() {
    if (IEnemyListenNoiseAbility* hearing = listenNoiseAbility_.Get()) {
        hearing->OnHearNoise().Remove(this, &BasicAI::OnHearNoise);
        hearing->OnHearAlarm().Remove(this, &BasicAI::OnHearAlarm);
    }
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->StopAbility();
        catcher->OnCatchTarget().Remove(this, &BasicAI::CatchPlayer);
    }
    if (IEnemyTackleAttack* tackle = tackle_.Get()) {
        tackle->StopAbility();
    }
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        sight->OnTargetSeen().Remove(this, &BasicAI::OnSeeTargetPlayer);
        sight->OnTargetLost().Remove(this, &BasicAI::OnLostTargetPlayer);
    }
    for (auto& detector : interactableDetectorAbilities_) {
        if (detector) {
            detector->StopAbility();
            detector->OnInteractionDetected().Remove(this, &BasicAI::OnInteractionDetected);
        }
    }
    CloseEyes();
    // The walker is told of a death even when the enemy is merely disabled. EnableAbilitiesTask
    // answers with the walker's OnResurrect, so the two calls act as its off and on switch.
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->OnDie();
    }
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        current->SetBehaviourFinished();
    }
}

void BasicAI::OnSeeTargetPlayer() {
    SeeTargetPlayerTask().Forget();
}

// seeingPlayer_ covers the whole handling, including the wait for the answer and the switch it may
// cause. SeePlayer() returns this flag, so it turns false once the sighting has been handled, even
// if the player is still in view.
Engine::Task<> BasicAI::SeeTargetPlayerTask() {
    if (seeingPlayer_) {
        co_return;
    }
    seeingPlayer_ = true;
    onPlayerSeen_.Invoke(this, EyesPosition());
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        // From here the enemy waits for the loss of the player. OnLostTargetPlayer swaps the
        // handlers back, which makes the next sighting count as a new one.
        sight->OnTargetLost().Add(this, &BasicAI::OnLostTargetPlayer);
        sight->OnTargetSeen().Remove(this, &BasicAI::OnSeeTargetPlayer);
    }
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        co_await ApplyAnswer(current->DoOnSeePlayer(ct_));
    }
    seeingPlayer_ = false;
}

// There is no guard here, so a loss can be handled while the sighting's answer is still awaited.
// If the loss is answered first, the sighting's answer is applied after it.
void BasicAI::OnLostTargetPlayer() {
    if (IEnemySeeTarget* sight = seeTarget_.Get()) {
        sight->OnTargetLost().Remove(this, &BasicAI::OnLostTargetPlayer);
        sight->OnTargetSeen().Add(this, &BasicAI::OnSeeTargetPlayer);
    }
    if (IEnemyBehaviour* current = currentBehaviour_.Get()) {
        ApplyAnswer(current->DoOnStopSeeingPlayer(ct_)).Forget();
    }
}

void BasicAI::CatchPlayer(Engine::Transform* catchTransform) {
    CatchPlayerTask(catchTransform).Forget();
}

// For the length of the catch the behaviour's events are detached, so it can neither end, send the
// enemy elsewhere nor open or close its eyes through this class. The handlers return after the
// kill or stun has finished.
Engine::Task<> BasicAI::CatchPlayerTask(Engine::Transform* catchTransform) {
    if (catchingPlayer_ || seeingPlayer_) {
        co_return;
    }
    catchingPlayer_ = true;
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->StopAbility();
        catcher->OnCatchTarget().Remove(this, &BasicAI::CatchPlayer);
    }
    // Holds the behaviour across the waits below, so the handlers go back to the same object they
    // were taken from.
    Engine::InterfaceRef<IEnemyBehaviour> behaviour = currentBehaviour_;
    if (IEnemyBehaviour* current = behaviour.Get()) {
        current->OnEndBehaviour().Remove(this, &BasicAI::OnCurrentBehaviourEnd);
        current->OnTargetNewPositionFound().Remove(this, &BasicAI::OnCurrentBehaviourTargetNewPosition);
        current->OnOpenEyes().Remove(this, &BasicAI::OpenEyes);
        current->OnCloseEyes().Remove(this, &BasicAI::CloseEyes);
    }
    if (animator_) {
        animator_->SetTransformToCatchPlayer(catchTransform);
    }
    // A killer on the enemy takes precedence, and a stunner is looked for only without one. With
    // neither, nothing is awaited and the handlers and the catcher are restored at once.
    if (auto* killer = GetComponent<IEnemyPlayerKiller>()) {
        if (enemyWalker_) {
            enemyWalker_->StopAbility();
        }
        // Taken before the wait, so the kill works from where the eyes were when the catch began.
        const Engine::Vector3 origin = EyesPosition();
        co_await killer->Kill(animator_.Get(), origin, ct_);
        // Tested again because the walker may have gone while the kill was awaited.
        if (enemyWalker_) {
            enemyWalker_->BeginAbility();
        }
    } else if (auto* stuner = GetComponentInChildren<IEnemyPlayerStuner>()) {
        co_await stuner->StunPlayer(catchTransform, ct_);
    }
    if (IEnemyBehaviour* current = behaviour.Get()) {
        current->OnEndBehaviour().Add(this, &BasicAI::OnCurrentBehaviourEnd);
        current->OnTargetNewPositionFound().Add(this, &BasicAI::OnCurrentBehaviourTargetNewPosition);
        current->OnOpenEyes().Add(this, &BasicAI::OpenEyes);
        current->OnCloseEyes().Add(this, &BasicAI::CloseEyes);
    }
    // Cleared before the catcher is started again; while it is set, CatchPlayerTask returns at
    // once and a new catch would be lost.
    catchingPlayer_ = false;
    if (IEnemyPlayerCatcher* catcher = playerCatcher_.Get()) {
        catcher->BeginAbility();
        catcher->OnCatchTarget().Add(this, &BasicAI::CatchPlayer);
    }
}

void BasicAI::OnTacklePlayer() {
    ChangeBehaviour(State::Patrol);
}

// The handlers are swapped before anything stops, so a further kill event for an enemy already
// dead does not run this again. The later revival arrives through OnResurrect.
void BasicAI::OnDie() {
    if (IKillable* killable = killable_.Get()) {
        killable->OnBeKilled().Remove(this, &BasicAI::OnDie);
        killable->OnResurrect().Add(this, &BasicAI::OnResurrect);
    }
    StopAI();
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->OnDie();
    }
}

// Runs from the resurrect event, or directly from StartAI for a dead enemy. The body is moved
// first and without a wait, so the animator and the behaviour resume at the new place.
void BasicAI::OnResurrect() {
    if (IKillable* killable = killable_.Get()) {
        killable->OnBeKilled().Add(this, &BasicAI::OnDie);
        killable->OnResurrect().Remove(this, &BasicAI::OnResurrect);
    }
    if (ragdolResurrectTransform && enemyWalker_) {
        enemyWalker_->MoveToTransformInstant(ragdolResurrectTransform->transform());
    }
    if (animator_) {
        animator_->OnResurrect();
    }
    SubscribeToArrival();
    // Must come before EnableAbilities, which begins whatever behaviour is current; in the other
    // order it would begin the one the enemy died in.
    ChangeBehaviour(State::Patrol);
    EnableAbilities();
}

void BasicAI::OnInteractionDetected(Interaction::IInteractableByEnemy* interactable,
                                    Engine::Vector3 lastHitNormal, bool) {
    InteractTask(interactable, lastHitNormal).Forget();
}

// A detection during a running interaction is dropped, as is one on an enemy lacking the animator,
// walker or interactor. A running enemy interacts without the stop animation.
Engine::Task<> BasicAI::InteractTask(Interaction::IInteractableByEnemy* interactable,
                                     Engine::Vector3 lastHitNormal) {
    if (!animator_ || !enemyWalker_ || !enemyInteractor_ || enemyInteractor_->Interacting()) {
        co_return;
    }
    if (!enemyWalker_->IsRunning()) {
        animator_->StopToInteract();
    }
    // The enemy does not listen during the interaction, so a noise cannot change its behaviour
    // halfway through.
    if (listenNoiseAbility_) {
        listenNoiseAbility_->StopAbility();
    }
    co_await enemyInteractor_->Interact(interactable, lastHitNormal, ct_);
    if (listenNoiseAbility_) {
        listenNoiseAbility_->BeginAbility();
    }
    // Running is checked anew after the wait: an enemy that walked up but runs by now is not put
    // back into the walking animation.
    if (enemyWalker_ && animator_ && !enemyWalker_->IsRunning()) {
        animator_->StartWalking();
    }
}

}  // namespace Zundrel::Game::IA::Enemy
