/*
 * Turns checkable events into hint and mission progress and reports it to the route hints manager.
 * A condition counts event notifications, a hint is completed when one of its conditions is, and a
 * mission when all of its hints are; each of these subscribes to the level below in Init and
 * unsubscribes in Erase. The listener forwards mission events to the manager, while the provider
 * and initializer find the mission list of the current route. The swap component exchanges the
 * manager's missions on one event and puts the stored ones back on another.
 */
#include "game/hints/routes/RouteHints.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Vorn::Game::Hints::Routes {

void RouteHintCondition::Init() {
    // Dropping earlier subscriptions first keeps a repeated Init from counting one event twice.
    Erase();
    count = 0;
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (const std::string& name : checkablesConditionsToAchieve) {
        Listened l;
        l.event = checkableEventsProvider->GetCheckableEvent(name);
        // A name without an event is skipped here, but Completed compares against the full name
        // list, so it still raises the target.
        if (l.event == nullptr) {
            continue;
        }
        // With two names, the first achieve gives count 1 and stays silent, and the second gives 2
        // and fires. A further achieve would give 3 and fire again, since the target is a minimum.
        l.achieve = l.event->OnAchieve().Add([this] {
            ++count;
            if (Completed()) {
                onAchieveCondition_.Invoke();
            }
        });
        // Tested after the decrement: with two names, falling from 2 to 1 reports a fail, and so
        // does falling from 1 to 0.
        l.fail = l.event->OnFail().Add([this] {
            --count;
            if (!Completed()) {
                onFailCondition_.Invoke();
            }
        });
        listened_.push_back(std::move(l));
    }
}

void RouteHintCondition::Erase() {
    // The lambdas hold this, so they must be removed before the component goes.
    for (Listened& l : listened_) {
        l.event->OnAchieve().Remove(l.achieve);
        l.event->OnFail().Remove(l.fail);
    }
    listened_.clear();
}

std::string RouteHint::RadarElementName() const {
    return routeHintData ? routeHintData->radarNameTerm : "";
}
std::string RouteHint::HintLocalizationName() const {
    return routeHintData ? routeHintData->nameLocalizationTerm : "";
}
std::string RouteHint::HintLocalizationDescription() const {
    return routeHintData ? routeHintData->hintLocalizationTerm : "";
}
std::string RouteHint::Name() const {
    return routeHintData ? routeHintData->hintName : "";
}

bool RouteHint::Completed() const {
    // any_of over an empty list is false, so a hint without conditions is never completed.
    return std::any_of(routeAchieveConditions.begin(), routeAchieveConditions.end(),
                       [](const Engine::Ref<RouteHintCondition>& c) { return c && c->Completed(); });
}

void RouteHint::Init(int newIndex) {
    Erase();
    index = newIndex;
    for (const Engine::Ref<RouteHintCondition>& condition : routeAchieveConditions) {
        if (!condition) {
            continue;
        }
        // The condition is initialised before the hint subscribes, so its count is back at zero
        // when the hint starts to listen.
        condition->Init();
        listened_.push_back({condition,
                             condition->OnAchieveCondition().Add(this, &RouteHint::ConditionAchieved),
                             condition->OnFailCondition().Add(this, &RouteHint::ConditionFailed)});
    }
    unlocked = false;
}

void RouteHint::Erase() {
    for (Listened& l : listened_) {
        // A condition may be destroyed before its hint; the ref then gives null and there is
        // nothing left to detach from.
        if (RouteHintCondition* condition = l.condition.Get()) {
            condition->Erase();
            condition->OnAchieveCondition().Remove(l.achieve);
            condition->OnFailCondition().Remove(l.fail);
        }
    }
    listened_.clear();
}

void RouteHint::ConditionAchieved() {
    if (Completed()) {
        onAchieved_.Invoke(this);
    }
}

void RouteHint::ConditionFailed() {
    // One failing condition is not enough while another holds. With two completed conditions, the
    // first fail stays silent and the second invokes onFail_.
    const bool anyCompleted = Completed();
    if (!anyCompleted) {
        onFail_.Invoke(this);
    }
}

void RouteMission::CollectHints() {
    if (collected_) {
        return;
    }
    collected_ = true;
    hintsInThisRoute = gameObject().GetComponentsInChildren<IRouteHint>();
}

bool RouteMission::Completed() const {
    // all_of over an empty list is true, so a mission without hints counts as completed, although
    // it has no hint to trigger the notification.
    return std::all_of(hintsInThisRoute.begin(), hintsInThisRoute.end(),
                       [](const IRouteHint* h) { return h->Completed(); });
}

void RouteMission::Init(int newIndex) {
    // A second Init keeps the index, subscriptions and hint progress; Erase must run first for a
    // fresh start. This is what lets missions that were swapped out return with their counts.
    if (initialized) {
        return;
    }
    CollectHints();
    index = newIndex;
    for (std::size_t i = 0; i < hintsInThisRoute.size(); ++i) {
        IRouteHint* hint = hintsInThisRoute[i];
        hint->Init(static_cast<int>(i));
        listened_.emplace_back(Engine::InterfaceRef<IRouteHint>(hint),
                               std::make_pair(hint->OnAchieved().Add(this, &RouteMission::AchieveHint),
                                              hint->OnFail().Add(this, &RouteMission::FailHint)));
    }
    initialized = true;
}

void RouteMission::Erase() {
    initialized = false;
    for (auto& [hintRef, handles] : listened_) {
        if (IRouteHint* hint = hintRef.Get()) {
            hint->Erase();
            hint->OnAchieved().Remove(handles.first);
            hint->OnFail().Remove(handles.second);
        }
    }
    listened_.clear();
}

void RouteMission::AchieveHint(IRouteHint* hint) {
    // The hint is reported before the mission, so for the last open hint onCompleteHint_ comes
    // before onComplete_.
    onCompleteHint_.Invoke(this, hint);
    if (Completed()) {
        onComplete_.Invoke(this);
    }
}

void RouteMission::FailHint(IRouteHint* hint) {
    onFailHint_.Invoke(this, hint);
    if (!Completed()) {
        onFail_.Invoke(this);
    }
}

void HintSource::Awake() {
    missions.clear();
    for (const Engine::Ref<RouteMission>& mission : missionsInRoute) {
        // Empty refs are left out, which moves later missions forward: with the second of three
        // refs empty, the third mission gets position 1.
        if (mission) {
            missions.push_back(mission.Get());
        }
    }
}

const std::vector<IRouteMission*>* RouteHintProvider::GetMissions(
    const Configuration::RouteConfiguration* routeConfig) const {
    for (const Engine::Ref<RouteHintSource>& source : routeHints) {
        // Routes are compared by asset address. The result points at the source's own vector,
        // which is filled in that source's Awake.
        if (source && source->route.get() == routeConfig) {
            return &source->missions;
        }
    }
    return nullptr;
}

const std::vector<IRouteMission*>* RouteHintInitializerByRoute::Init() {
    if (!routeHintsProvider || routeManager == nullptr) {
        return nullptr;
    }
    return routeHintsProvider->GetMissions(routeManager->GetCurrentRouteSC());
}

void RouteHintsListener::Start() {
    missionsToListen = gameObject().GetComponentsInChildren<IRouteMission>();
    if (routeManager == nullptr) {
        return;
    }
    for (IRouteMission* mission : missionsToListen) {
        // Copied to a local so that the lambdas capture the manager itself and not this listener.
        IRouteHintsManager* manager = routeManager;
        listened_.push_back(
            {mission, mission->OnComplete().Add([manager](IRouteMission* m) { manager->CompleteMission(m); }),
             mission->OnCompleteHint().Add(
                 [manager](IRouteMission* m, IRouteHint* h) { manager->DoHint(m, h); }),
             mission->OnFailHint().Add(
                 [manager](IRouteMission* m, IRouteHint* h) { manager->FailHint(m, h); })});
    }
}

void RouteHintsListener::OnDestroy() {
    for (Listened& l : listened_) {
        if (IRouteMission* mission = l.mission.Get()) {
            mission->OnComplete().Remove(l.complete);
            mission->OnCompleteHint().Remove(l.completeHint);
            mission->OnFailHint().Remove(l.failHint);
        }
    }
    listened_.clear();
}

void SwapRouteHintsOnCheckableEvent::Start() {
    if (gameRestarter == nullptr) {
        return;
    }
    startGameHandle_ =
        gameRestarter->OnStartGame().Add(this, &SwapRouteHintsOnCheckableEvent::SuscribeEvents);
    endGameHandle_ = gameRestarter->OnEndGame().Add(this, &SwapRouteHintsOnCheckableEvent::UnsuscribeEvents);
}

void SwapRouteHintsOnCheckableEvent::OnDestroy() {
    // Comes before the null check because it also detaches from the checkable events and ends a
    // running swap.
    UnsuscribeEvents();
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Remove(startGameHandle_);
        gameRestarter->OnEndGame().Remove(endGameHandle_);
    }
}

void SwapRouteHintsOnCheckableEvent::SuscribeEvents() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    // Without this, a second game start with no end in between would leave the old handlers
    // attached and run the swap twice.
    UnsuscribeListeners();
    startEvent_ = checkableEventsProvider->GetCheckableEvent(checkableEventToStart);
    endEvent_ = checkableEventsProvider->GetCheckableEvent(checkableEventToEnd);
    if (startEvent_ != nullptr) {
        startHandle_ = startEvent_->OnAchieve().Add(this, &SwapRouteHintsOnCheckableEvent::SwapMissions);
    }
    if (endEvent_ != nullptr) {
        endHandle_ =
            endEvent_->OnAchieve().Add(this, &SwapRouteHintsOnCheckableEvent::RestorePreviousMissions);
    }
}

void SwapRouteHintsOnCheckableEvent::UnsuscribeListeners() {
    // The handles are removed while the events are still held; resetting afterwards makes a
    // repeated call do nothing.
    if (startEvent_ != nullptr) {
        startEvent_->OnAchieve().Remove(startHandle_);
    }
    if (endEvent_ != nullptr) {
        endEvent_->OnAchieve().Remove(endHandle_);
    }
    startEvent_.reset();
    endEvent_.reset();
}

void SwapRouteHintsOnCheckableEvent::UnsuscribeEvents() {
    UnsuscribeListeners();
    // A game that ends mid-swap ends the swap: the stored missions stop listening too, so the next game
    // initialises them afresh instead of inheriting their counts.
    if (swapped_) {
        for (const auto& stored : previousMissions) {
            if (IRouteMission* mission = stored.Get()) {
                mission->Erase();
            }
        }
        previousMissions.clear();
        swapped_ = false;
    }
}

void SwapRouteHintsOnCheckableEvent::SwapMissions() {
    if (routeHintsManager == nullptr ||
        (routeManager != nullptr && routeManager->CurrentRoute() == kNoRoute)) {
        return;
    }
    // The list and both indices must be read before the calls below give the manager other
    // missions and another position.
    previousMissions.clear();
    for (IRouteMission* mission : routeHintsManager->CurrentMissions()) {
        previousMissions.emplace_back(mission);
    }
    previousHintIndex = routeHintsManager->CurrentHintIndex();
    previousMissionIndex = routeHintsManager->CurrentMissionIndex();
    swapped_ = true;
    routeHintsManager->CurrentMissions(missionsSourceToSwap ? missionsSourceToSwap->missions
                                                            : std::vector<IRouteMission*>{});
    routeHintsManager->ChangeCurrentHint(0, 0);
}

void SwapRouteHintsOnCheckableEvent::RestorePreviousMissions() {
    // Returning here leaves swapped_ set, so the end of the game still erases the stored missions.
    if (routeHintsManager == nullptr ||
        (routeManager != nullptr && routeManager->CurrentRoute() == kNoRoute)) {
        return;
    }
    swapped_ = false;
    std::vector<IRouteMission*> restored;
    for (const auto& stored : previousMissions) {
        // Missions destroyed while they were swapped out are dropped from the list.
        if (IRouteMission* mission = stored.Get()) {
            restored.push_back(mission);
        }
    }
    routeHintsManager->CurrentMissions(restored);
    // The mission index goes first: a swap made at mission 2, hint 1 comes back as
    // ChangeCurrentHint(2, 1).
    routeHintsManager->ChangeCurrentHint(previousMissionIndex, previousHintIndex);
}

}  // namespace Vorn::Game::Hints::Routes
