#pragma once

#include <string>

#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/interaction/reactions/buttons/ShowUIButton.h"

namespace Zundrel::Game::Interaction {

// The action button while its item is in the hand (a gun shoots on its click and writes its bullets
// into the label). It registers its click once however often it is shown; a click leaves it on screen.
class ShowActionButtonOnGrabDrop : public ShowUIButtonOnGrabDrop {
public:
    // Raised by every click, after OnClickView and OnHideView.
    Engine::Event<> OnActionButtonClicked;

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowActionButtonOnGrabDrop::ctProvider);
    }

    void DoOnGrab() override { Show(); }
    void DoOnShow() override { Show(); }
    void DoOnDrop() override;
    void DoOnHide() override { Hide(); }
    // The weapon's ammunition changed: shown or hidden by the conditions, asked once.
    void DoOnUpdate() override;
    void ClickView() override;

    // The label as given, not localised.
    void UpdateText(const std::string& txt);
    void SetButtonIsInteractable(bool interactable);

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Views::Input::IGameInputView* View() const;
    void Show();
    void ShowSteps();
    void Hide();
    Engine::CancellationToken Token() const;

    bool listeningActionButton_ = false;
};

// The action button while its object is selected; a tap hides it.
class ShowActionButtonOnSelect : public ShowUIButtonOnSelect {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowActionButtonOnSelect::ctProvider);
    }

    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override;
    void ClickView() override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
};

}  // namespace Zundrel::Game::Interaction
