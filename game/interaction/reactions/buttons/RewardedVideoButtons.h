#pragma once

#include <string>

#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/interaction/interface/IRewardedVideoShown.h"
#include "game/interaction/reactions/buttons/ShowUIButton.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Game::Interaction {

// The rewarded-video button while its object is selected: a tap asks for a reward ("ActionButton") and,
// once granted, announces it and unselects what the player looks at.
class ShowRewardedVideoButtonOnSelect : public ShowUIButtonOnSelect, public IRewardedVideoShown {
public:
    static constexpr const char* kPlacement = "ActionButton";

    // Raised once per granted reward.
    Engine::Event<> OnRewardedVideoShown;
    Engine::Event<>& RewardedVideoShown() override { return OnRewardedVideoShown; }

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowRewardedVideoButtonOnSelect::adsService);
        f.Inject(&ShowRewardedVideoButtonOnSelect::player);
        f.Inject(&ShowRewardedVideoButtonOnSelect::ctProvider);
    }

    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override;
    void ClickView() override;

    Services::IAdsService* adsService = nullptr;              // injected
    Player::IPlayer* player = nullptr;                        // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Engine::Task<> RequestReward();
};

// The rewarded-video button while its item is in the hand: a tap asks for a reward at the item's
// placement and announces it once granted (a gun refills). Each show adds a click registration.
class ShowRewardedVideoButtonOnGrabDrop : public ShowUIButtonOnGrabDrop {
public:
    std::string adPlacementName;
    // Raised once per granted reward.
    Engine::Event<> OnRewardedVideoShown;

    template <class F>
    static void DeclareFields(F& f) {
        ShowUIButtonOnGrabDrop::DeclareFields(f);
        f.Field("adPlacementName", &ShowRewardedVideoButtonOnGrabDrop::adPlacementName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowRewardedVideoButtonOnGrabDrop::adsService);
        f.Inject(&ShowRewardedVideoButtonOnGrabDrop::ctProvider);
    }

    void DoOnGrab() override { Show(); }
    void DoOnShow() override { Show(); }
    void DoOnDrop() override;
    void DoOnHide() override { Hide(); }
    void DoOnUpdate() override;
    void ClickView() override;

    Services::IAdsService* adsService = nullptr;              // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Views::Input::IGameInputView* View() const;
    Engine::CancellationToken Token() const;
    void Show();
    void ShowSteps(Views::Input::IGameInputView& view);
    void Hide();
    Engine::Task<> RequestReward();
};

}  // namespace Zundrel::Game::Interaction
