/*
 * Declares the scene components that track a route's hints, from single conditions up to whole
 * missions, and feed them to the route hints manager. Notifications climb through events: a
 * condition tells its hint, the hint its mission, and a listener on a parent object passes the
 * mission's events to the manager. Init attaches a level to the one below and Erase detaches it,
 * so the two must be paired; OnDestroy calls Erase as a last resort. Mission lists are held by
 * sources, one of which is chosen by route, and a swap component can replace the manager's list
 * for part of a game.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "game/hints/interface/IRouteHintsManager.h"

namespace Vorn::Game::Hints::Routes {

namespace Engine = Zundrel::Engine;

// The route value that stands for a game without a route.
inline constexpr int kNoRoute = 99;

// Text terms and icon of a hint, kept in an asset so that the scene component holds just a
// reference. The accessors return references into the asset, which are valid no longer than the
// asset itself.
class RouteHintData : public Engine::Asset, public IRouteHintData {
public:
    std::string hintName;
    std::string nameLocalizationTerm;
    std::string hintLocalizationTerm;
    std::string radarNameTerm;
    Engine::AssetRef<Engine::Sprite> hintIcon;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hintName", &RouteHintData::hintName);
        f.Field("nameLocalizationTerm", &RouteHintData::nameLocalizationTerm);
        f.Field("hintLocalizationTerm", &RouteHintData::hintLocalizationTerm);
        f.Field("radarNameTerm", &RouteHintData::radarNameTerm);
        f.Field("hintIcon", &RouteHintData::hintIcon);
    }

    const std::string& Name() const override { return hintName; }
    const std::string& NameLocalizationTerm() const override { return nameLocalizationTerm; }
    const std::string& HintLocalizationTerm() const override { return hintLocalizationTerm; }
    const std::string& RadarElementName() const override { return radarNameTerm; }
    Engine::AssetRef<Engine::Sprite> Icon() const override { return hintIcon; }
};

// One way of completing a hint: counts achieve notifications of its events minus fail notifications.
class RouteHintCondition : public Engine::Component {
public:
    // Event names to resolve through the provider in Init. The length of this list is also the
    // target count, so changing it after Init moves the target without touching the subscriptions.
    std::vector<std::string> checkablesConditionsToAchieve;
    // A running balance, not a set of achieved events: two achieve notifications from one event
    // add 2.
    int count = 0;
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkablesConditionsToAchieve", &RouteHintCondition::checkablesConditionsToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteHintCondition::checkableEventsProvider);
    }

    Engine::Event<>& OnAchieveCondition() { return onAchieveCondition_; }
    Engine::Event<>& OnFailCondition() { return onFailCondition_; }
    // The cast avoids comparing signed with unsigned, where a negative count would turn into a
    // huge value and pass. An empty list gives a target of 0, so the condition is completed from
    // the start.
    bool Completed() const { return count >= static_cast<int>(checkablesConditionsToAchieve.size()); }

    void Init();
    void Erase();
    void OnDestroy() override { Erase(); }

private:
    // The shared pointer keeps the event alive for as long as the handles may have to be removed
    // from it.
    struct Listened {
        std::shared_ptr<Zundrel::CheckableEvents::ICheckableSimpleEvent> event;
        Engine::EventHandle achieve, fail;
    };
    std::vector<Listened> listened_;
    Engine::Event<> onAchieveCondition_, onFailCondition_;
};

// A hint that can be completed in several alternative ways, one per condition. It stores no
// completed state: Completed asks the conditions anew, so the answer follows their counts.
class RouteHint : public Engine::Component, public IRouteHint {
public:
    Engine::AssetRef<RouteHintData> routeHintData;
    // Alternatives, not a list of steps. Empty refs are tolerated and count as not completed.
    std::vector<Engine::Ref<RouteHintCondition>> routeAchieveConditions;
    // Position within the mission, given by RouteMission::Init; -1 until then.
    int index = -1;
    // Separate from completion: UnlockHint sets it and Init clears it, while achieving or failing
    // a condition leaves it alone.
    bool unlocked = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeHintData", &RouteHint::routeHintData);
        f.Field("routeAchieveConditions", &RouteHint::routeAchieveConditions);
    }

    Engine::Event<IRouteHint*>& OnAchieved() override { return onAchieved_; }
    Engine::Event<IRouteHint*>& OnFail() override { return onFail_; }
    int Index() const override { return index; }
    std::string RadarElementName() const override;
    std::string HintLocalizationName() const override;
    std::string HintLocalizationDescription() const override;
    bool Completed() const override;
    bool Unlocked() const override { return unlocked; }
    std::string Name() const override;
    // Null when no asset is assigned, so callers have to check before using it.
    const IRouteHintData* HintData() const override { return routeHintData.get(); }
    void Init(int newIndex) override;
    void Erase() override;
    void UnlockHint() override { unlocked = true; }
    void OnDestroy() override { Erase(); }

private:
    void ConditionAchieved();
    void ConditionFailed();

    // Holds a ref and not a pointer, because the condition is a separate component that can be
    // destroyed first.
    struct Listened {
        Engine::Ref<RouteHintCondition> condition;
        Engine::EventHandle achieve, fail;
    };
    // Has entries just for the non-empty conditions, so its positions need not match
    // routeAchieveConditions.
    std::vector<Listened> listened_;
    Engine::Event<IRouteHint*> onAchieved_, onFail_;
};

// Groups the hints found below its object and completes when all of them are completed at the same
// time. A hint that fails later makes the mission incomplete again, since the state is computed on
// request.
class RouteMission : public Engine::Component, public IRouteMission {
public:
    std::string missionName;
    std::string missionDescriptionTerm;
    int index = -1;
    // Guards Init against running twice. Erase clears it, which is the way to make the next Init
    // count from zero.
    bool initialized = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("missionName", &RouteMission::missionName);
        f.Field("missionDescriptionTerm", &RouteMission::missionDescriptionTerm);
    }

    // Collects without subscribing; the mission stays silent until Init is called.
    void Start() override { CollectHints(); }
    void OnDestroy() override { Erase(); }

    Engine::Event<IRouteMission*, IRouteHint*>& OnCompleteHint() override { return onCompleteHint_; }
    Engine::Event<IRouteMission*, IRouteHint*>& OnFailHint() override { return onFailHint_; }
    Engine::Event<IRouteMission*>& OnComplete() override { return onComplete_; }
    Engine::Event<IRouteMission*>& OnFail() override { return onFail_; }
    int Index() const override { return index; }
    bool Completed() const override;
    std::string Name() const override { return missionName; }
    std::string MissionTitle() const override { return missionDescriptionTerm; }
    // Returns the live vector by reference. It is empty until Start or the first Init has
    // collected the hints.
    const std::vector<IRouteHint*>& Hints() const override { return hintsInThisRoute; }
    void Init(int newIndex) override;
    void Erase() override;
    // Handler for a hint's OnAchieved, but public through the interface, so a direct call raises
    // the same mission events without changing the state of the hint.
    void AchieveHint(IRouteHint* hint) override;
    void FailHint(IRouteHint* hint) override;

    // The hints on this object and its active children, in hierarchy order.
    std::vector<IRouteHint*> hintsInThisRoute;

private:
    // Once; also from Init, so a mission initialised before its first frame has its hints.
    void CollectHints();

    // Stays set through Erase, so the hints are looked up once and children added later are not
    // picked up.
    bool collected_ = false;
    // Hints may go before their mission when a scene is torn down.
    std::vector<
        std::pair<Engine::InterfaceRef<IRouteHint>, std::pair<Engine::EventHandle, Engine::EventHandle>>>
        listened_;
    Engine::Event<IRouteMission*, IRouteHint*> onCompleteHint_, onFailHint_;
    Engine::Event<IRouteMission*> onComplete_, onFail_;
};

// The missions of one list, in editor order.
class HintSource : public Engine::Component {
public:
    // What the editor fills in; Awake turns it into the interface pointers below.
    std::vector<Engine::Ref<RouteMission>> missionsInRoute;
    // Raw pointers that do not own the missions and are not cleared when one is destroyed. Code
    // that keeps them for longer should store refs, as the swap component does.
    std::vector<IRouteMission*> missions;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("missionsInRoute", &HintSource::missionsInRoute);
    }

    void Awake() override;
};

// The missions of one route.
class RouteHintSource : public HintSource {
public:
    Engine::AssetRef<Configuration::RouteConfiguration> route;

    template <class F>
    static void DeclareFields(F& f) {
        // The base fields must be declared from here, because a static template is hidden by this
        // one and not called on its own.
        HintSource::DeclareFields(f);
        f.Field("route", &RouteHintSource::route);
    }
};

// A lookup table from route to missions. The order of the sources matters when two share a route,
// as the first one is taken.
class RouteHintProvider : public Engine::Component {
public:
    std::vector<Engine::Ref<RouteHintSource>> routeHints;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeHints", &RouteHintProvider::routeHints);
    }

    // The missions of the first source of that very route (without a route: of the first source
    // without one); null when none matches.
    const std::vector<IRouteMission*>* GetMissions(
        const Configuration::RouteConfiguration* routeConfig) const;
};

// The seam between the way a mission list is chosen and the code that uses it; a new way of
// choosing needs another subclass. The returned list belongs to the component that holds it, not
// to the caller.
class RouteHintInitializer : public Engine::Component {
public:
    // The missions of the game; null when there are none.
    virtual const std::vector<IRouteMission*>* Init() = 0;
};

// Chooses the list by the route that is current at the time of the call, so Init has to be called
// after the route is set. A missing provider or route manager gives null, the same as a route
// without a source.
class RouteHintInitializerByRoute : public RouteHintInitializer {
public:
    Engine::Ref<RouteHintProvider> routeHintsProvider;
    Zundrel::Game::IRouteManager* routeManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeHintsProvider", &RouteHintInitializerByRoute::routeHintsProvider);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteHintInitializerByRoute::routeManager);
    }

    const std::vector<IRouteMission*>* Init() override;
};

// Passes the completion and fail of the missions below it to the manager.
class RouteHintsListener : public Engine::Component {
public:
    // Despite the name, this is the hints manager and not the IRouteManager used elsewhere in this
    // header.
    IRouteHintsManager* routeManager = nullptr;  // injected
    // Filled once in Start, so missions added below this object later are not forwarded.
    std::vector<IRouteMission*> missionsToListen;

    // Empty because the listener has no editor fields: it finds its missions through the
    // hierarchy.
    template <class F>
    static void DeclareFields(F&) {}
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteHintsListener::routeManager);
    }

    void Start() override;
    void OnDestroy() override;

private:
    // Three handles per mission, kept together so that OnDestroy can detach from the missions that
    // still exist.
    struct Listened {
        Engine::InterfaceRef<IRouteMission> mission;
        Engine::EventHandle complete, completeHint, failHint;
    };
    std::vector<Listened> listened_;
};

// Puts other missions in place while an event holds, and the previous ones back with their progress
// when another is achieved.
class SwapRouteHintsOnCheckableEvent : public Engine::Component {
public:
    // Both names are resolved anew at each game start. Achieving the first triggers the swap and
    // achieving the second the return; fails of either are not listened to.
    std::string checkableEventToStart;
    std::string checkableEventToEnd;
    // When this is empty, the swap gives the manager an empty mission list.
    Engine::Ref<HintSource> missionsSourceToSwap;
    IRouteHintsManager* routeHintsManager = nullptr;                                        // injected
    Zundrel::Game::IRouteManager* routeManager = nullptr;                                   // injected
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;                                 // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventToStart", &SwapRouteHintsOnCheckableEvent::checkableEventToStart);
        f.Field("checkableEventToEnd", &SwapRouteHintsOnCheckableEvent::checkableEventToEnd);
        f.Field("missionsSourceToSwap", &SwapRouteHintsOnCheckableEvent::missionsSourceToSwap);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SwapRouteHintsOnCheckableEvent::routeHintsManager);
        f.Inject(&SwapRouteHintsOnCheckableEvent::routeManager);
        f.Inject(&SwapRouteHintsOnCheckableEvent::checkableEventsProvider);
        f.Inject(&SwapRouteHintsOnCheckableEvent::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;

    // Runs on game start, and its counterpart on game end, so the checkable events are listened to
    // just while a game runs.
    void SuscribeEvents();
    void UnsuscribeEvents();
    void SwapMissions();
    void RestorePreviousMissions();

    // Refs, since the stored missions may go with their scene while swapped.
    std::vector<Engine::InterfaceRef<IRouteMission>> previousMissions;
    // Position at the moment of the swap; together with previousMissions it is what the return
    // needs.
    int previousMissionIndex = 0;
    int previousHintIndex = 0;

private:
    // Detaches from the two checkable events but leaves a running swap alone, unlike
    // UnsuscribeEvents, which ends it too.
    void UnsuscribeListeners();

    // Null means not subscribed, which is what UnsuscribeListeners tests before it removes a
    // handle.
    std::shared_ptr<Zundrel::CheckableEvents::ICheckableSimpleEvent> startEvent_, endEvent_;
    Engine::EventHandle startHandle_, endHandle_, startGameHandle_, endGameHandle_;
    // Tells whether previousMissions is still waiting to be put back. The list itself cannot tell,
    // since a return leaves it filled.
    bool swapped_ = false;
};

}  // namespace Vorn::Game::Hints::Routes
