#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/net/MeshFilter.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ISaveLoadService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/interaction/reactions/checkable/CheckableSubscriptions.h"

// Level components that react to one named checkable event. Every notification triggers the effect
// again; none of them keeps a once-only flag.
namespace Zundrel::Game::Interaction {

// Interacts with the interactable on its object at every achieve of the event.
class InteractOnAchieveCheckableEvent : public CheckableEventReaction {
public:
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &InteractOnAchieveCheckableEvent::eventToCheckName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReaction::DeclareInjections(f);
        f.Inject(&InteractOnAchieveCheckableEvent::ctProvider);
    }

    void Start() override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Engine::InterfaceRef<IInteractable> interactable_;
};

// Interacts with the interactable on its object at every fail of the event.
class InteractOnFailCheckableEvent : public CheckableEventReaction {
public:
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &InteractOnFailCheckableEvent::eventToCheckName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReaction::DeclareInjections(f);
        f.Inject(&InteractOnFailCheckableEvent::ctProvider);
    }

    void Start() override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Engine::InterfaceRef<IInteractable> interactable_;
};

// Breaks an object into physical pieces when the event is achieved: switches two objects, lets the
// pieces that have bodies fall freely, and can disable and hide the broken object.
class BreakOnAchieveCheckableEvent : public CheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> objectToEnable;
    Engine::Ref<Engine::SceneObject> objectToDisable;
    std::vector<Engine::Ref<Engine::SceneObject>> break_pieces;
    // The pieces become the active objects of its own hierarchy.
    bool searchPiecesInChild = false;
    bool disableInteraction = false;
    bool disableOnBreak = false;
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToEnable", &BreakOnAchieveCheckableEvent::objectToEnable);
        f.Field("objectToDisable", &BreakOnAchieveCheckableEvent::objectToDisable);
        f.Field("break_pieces", &BreakOnAchieveCheckableEvent::break_pieces);
        f.Field("searchPiecesInChild", &BreakOnAchieveCheckableEvent::searchPiecesInChild);
        f.Field("disableInteraction", &BreakOnAchieveCheckableEvent::disableInteraction);
        f.Field("disableOnBreak", &BreakOnAchieveCheckableEvent::disableOnBreak);
        f.Field("eventToCheckName", &BreakOnAchieveCheckableEvent::eventToCheckName);
    }

    void Start() override;

private:
    void Break();
};

// Gives a mesh filter a new mesh when the event is achieved.
class ReplaceMeshInObjectOnAchieveCheckableEvent : public CheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::MeshFilter> filter;
    Engine::AssetRef<Engine::Mesh> newMesh;
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("target", &ReplaceMeshInObjectOnAchieveCheckableEvent::target);
        f.Field("filter", &ReplaceMeshInObjectOnAchieveCheckableEvent::filter);
        f.Field("newMesh", &ReplaceMeshInObjectOnAchieveCheckableEvent::newMesh);
        f.Field("eventToCheckName", &ReplaceMeshInObjectOnAchieveCheckableEvent::eventToCheckName);
    }

    void Start() override;

private:
};

// Swaps the look of a replaceable object when the event is achieved.
class ReplaceMeshOnAchieveCheckableEvent : public CheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> target;
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("target", &ReplaceMeshOnAchieveCheckableEvent::target);
        f.Field("eventToCheckName", &ReplaceMeshOnAchieveCheckableEvent::eventToCheckName);
    }

    void Start() override;

private:
};

// Unselects the selectable on its object when the event is achieved.
class UnSelectOnAchieveCheckableEvent : public CheckableEventReaction {
public:
    std::string eventToCheckName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &UnSelectOnAchieveCheckableEvent::eventToCheckName);
    }

    void Start() override;

private:
    Engine::InterfaceRef<ISelectable> selectable_;
};

// Switches a double door's automatic closing when the event is achieved.
class SetCloseAutomaticOnAchieveCheckableEvent : public CheckableEventReaction {
public:
    Engine::Ref<InteractableDoubleDoorBasic> doubleDoorBasic;
    bool setTo = false;
    std::string checkableEventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("doubleDoorBasic", &SetCloseAutomaticOnAchieveCheckableEvent::doubleDoorBasic);
        f.Field("setTo", &SetCloseAutomaticOnAchieveCheckableEvent::setTo);
        f.Field("checkableEventName", &SetCloseAutomaticOnAchieveCheckableEvent::checkableEventName);
    }

    void Start() override;

private:
};

// At the start of each game, achieves an event when a saved bool preference has the wanted state
// (a missing key reads false).
class AchieveCheckableEventOnLoadSceneBySettingsProperty : public Engine::Component {
public:
    std::string eventToAchieveOnPreregistered;
    std::string propertyName;
    bool stateOnAchieve = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnPreregistered",
                &AchieveCheckableEventOnLoadSceneBySettingsProperty::eventToAchieveOnPreregistered);
        f.Field("propertyName", &AchieveCheckableEventOnLoadSceneBySettingsProperty::propertyName);
        f.Field("stateOnAchieve", &AchieveCheckableEventOnLoadSceneBySettingsProperty::stateOnAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnLoadSceneBySettingsProperty::checkableEventsProvider);
        f.Inject(&AchieveCheckableEventOnLoadSceneBySettingsProperty::saveLoadService);
        f.Inject(&AchieveCheckableEventOnLoadSceneBySettingsProperty::gameRestarter);
    }

    void Awake() override;
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Data::ISaveLoadService* saveLoadService = nullptr;                             // injected
    IGameRestarter* gameRestarter = nullptr;                                       // injected

private:
    void OnStartGame();

    Engine::EventHandle startGameHandle_;
};

// Keeps an event achieved while the player stands in its trigger volume: entering achieves it,
// leaving fails it.
class CheckableEventEnabledOnTriggerStay : public Engine::Component {
public:
    std::string eventToAchieveOnTriggerStay;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnTriggerStay",
                &CheckableEventEnabledOnTriggerStay::eventToAchieveOnTriggerStay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckableEventEnabledOnTriggerStay::checkableEventsProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Retargets the event another component achieves, each time this one is enabled.
class SetEventToAchieveOnEnable : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objAchieveEventConfigurable;
    std::string eventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objAchieveEventConfigurable", &SetEventToAchieveOnEnable::objAchieveEventConfigurable);
        f.Field("eventName", &SetEventToAchieveOnEnable::eventName);
    }

    void OnEnable() override;
};

}  // namespace Zundrel::Game::Interaction
