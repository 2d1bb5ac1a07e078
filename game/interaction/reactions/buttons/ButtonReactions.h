#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Game::Interaction {

// An interaction puts the trap button on screen.
class ShowTrapInteractableButtonOnInteract : public OnInteract {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTrapInteractableButtonOnInteract::gameInputControllerManager);
    }

    // Awaits the trap control's show.
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
};

// Selecting the object switches its interaction preview label on.
class EnableHUDOnSelect : public OnSelect {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnableHUDOnSelect::ctProvider);
    }

    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken) override { return Engine::CompletedTask(); }

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected, not read
};

// Selecting the object achieves a checkable event (once, while it is not achieved, by default).
class AchieveCheckableEventOnSelect : public OnSelect {
public:
    std::string eventToAchieveOnSelectName;
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnSelectName", &AchieveCheckableEventOnSelect::eventToAchieveOnSelectName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnSelect::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnSelect::checkableEventsProvider);
    }

    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken) override { return Engine::CompletedTask(); }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
};

}  // namespace Zundrel::Game::Interaction
