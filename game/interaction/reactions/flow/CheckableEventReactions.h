#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interface/IAchieveEventConfigurable.h"
#include "game/interaction/reactions/ReactionBases.h"

// Interaction reactions that change level state: achieve or fail a checkable event by name.
namespace Zundrel::Game::Interaction {

// Achieves its event after a wait of game time that nothing cancels, so the interactable's response
// lasts the whole delay. With achieveEventJustOnce, only the first interaction goes ahead, whatever
// the event's state since.
class AchieveCheckableEventWithDelayOnInteract final : public OnInteract {
public:
    std::string eventToAchieveOnInteractName;
    bool achieveEventJustOnce = true;
    float delay = 0.0f;  // seconds of game time

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnInteractName",
                &AchieveCheckableEventWithDelayOnInteract::eventToAchieveOnInteractName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventWithDelayOnInteract::achieveEventJustOnce);
        f.Field("delay", &AchieveCheckableEventWithDelayOnInteract::delay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventWithDelayOnInteract::checkableEventsProvider);
        f.Inject(&AchieveCheckableEventWithDelayOnInteract::timeAdapter);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

private:
    bool achieved_ = false;  // an interaction went ahead; never cleared
};

// Achieves its event at once; with achieveEventJustOnce, not while the event is already achieved.
class AchieveCheckableEventOnInteract final : public OnInteract, public IAchieveEventConfigurable {
public:
    std::string eventToAchieveOnInteractName;
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnInteractName",
                &AchieveCheckableEventOnInteract::eventToAchieveOnInteractName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnInteract::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnInteract::checkableEventsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    void SetEventToAchieveName(const std::string& eventName) override {
        eventToAchieveOnInteractName = eventName;
    }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

// Fails its event at once; with failEventJustOnce, only while the event is achieved.
class FailCheckableEventOnInteract final : public OnInteract {
public:
    std::string eventToFailOnInteractName;
    bool failEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToFailOnInteractName", &FailCheckableEventOnInteract::eventToFailOnInteractName);
        f.Field("failEventJustOnce", &FailCheckableEventOnInteract::failEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnInteract::checkableEventsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

}  // namespace Zundrel::Game::Interaction
