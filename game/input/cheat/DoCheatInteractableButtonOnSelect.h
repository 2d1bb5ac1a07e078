#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IGameInputView.h"
#include "game/interaction/interface/IOnSelect.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Views::Input {

// The skip-interaction button while its object is selected: a press asks for a reward and, once
// granted, runs the cheat actions of the object (IOnCheatInteraction) on the player's behalf.
class DoCheatInteractableButtonOnSelect : public Engine::Component, public Game::Interaction::IOnSelect {
public:
    static constexpr const char* kRewardPrefix = "CheatInteraction_";
    static constexpr const char* kAnalyticsPrefix = "FreeCheatInteraction_";

    // Suffix of the reward placement and of the analytics event.
    std::string adPlacementName;
    Game::Input::IGameInputControllerManager* gameInput = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;        // injected
    Services::IAdsService* adsService = nullptr;                    // injected
    Services::IAnalyticsService* analyticsService = nullptr;        // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("adPlacementName", &DoCheatInteractableButtonOnSelect::adPlacementName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoCheatInteractableButtonOnSelect::gameInput);
        f.Inject(&DoCheatInteractableButtonOnSelect::ctProvider);
        f.Inject(&DoCheatInteractableButtonOnSelect::adsService);
        f.Inject(&DoCheatInteractableButtonOnSelect::analyticsService);
    }

    // Runs once the reward was granted: disarms and hides the button and runs every cheat action.
    virtual void OnDoInteraction();
    // Shows the button and arms it.
    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    // Disarms and hides it.
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override;

    void Awake() override;
    void OnDestroy() override;

    // The press handler; presses while a reward request is pending are ignored.
    void DoInteractionCheat();

protected:
    // The cheat button of the current scheme, looked up afresh; null when there is none.
    IGameInputView* View() const;
    Engine::CancellationToken AppToken() const;
    void Arm(IGameInputView& view);
    void Disarm(IGameInputView& view);

private:
    Engine::Task<> RequestReward();

    bool requestPending_ = false;  // a reward request is awaited
};

// The skip-interaction button that needs several granted rewards before the cheat runs; the count
// shows on the button ("1/2") and is never reset.
class DoCheatInteractableButtonWithCounterOnSelect : public DoCheatInteractableButtonOnSelect {
public:
    int interactNeededAmount = 2;

    template <class F>
    static void DeclareFields(F& f) {
        DoCheatInteractableButtonOnSelect::DeclareFields(f);
        f.Field("interactNeededAmount", &DoCheatInteractableButtonWithCounterOnSelect::interactNeededAmount);
    }

    void OnDoInteraction() override;
    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override;

    // Rewards granted so far.
    int Counter() const { return counter_; }

private:
    void ShowCount(IGameInputView* view) const;

    int counter_ = 0;
};

}  // namespace Zundrel::Views::Input
