#include "game/interaction/reactions/buttons/ActionButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

Views::Input::IGameInputView* ShowActionButtonOnGrabDrop::View() const {
    return SchemeView(gameInput, &Input::IGameInputController::ActionButtonInputView);
}

Engine::CancellationToken ShowActionButtonOnGrabDrop::Token() const {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

void ShowActionButtonOnGrabDrop::Show() {
    if (MetAllConditions()) {
        ShowSteps();
    }
}

void ShowActionButtonOnGrabDrop::ShowSteps() {
    Views::Input::IGameInputView* view = View();
    if (view == nullptr) {
        return;
    }
    view->Show(Token()).Forget();
    if (!listeningActionButton_) {
        ListenClicks(*view);
        listeningActionButton_ = true;
    }
    if (!actionName.empty()) {
        UpdateText(Localized(localizationService, actionName));
    }
    view->ChangeIcon(icon);
    ShownOn(*view, gameObject().name);
}

void ShowActionButtonOnGrabDrop::Hide() {
    Views::Input::IGameInputView* view = View();
    if (view == nullptr) {
        return;
    }
    view->Hide(Token()).Forget();
    if (listeningActionButton_) {
        StopListeningClicks(*view);
        listeningActionButton_ = false;
    }
    HiddenFrom(*view, gameObject().name);
}

void ShowActionButtonOnGrabDrop::DoOnDrop() {
    Engine::Log::Info("UnSelect Hint Interactable " + gameObject().name);
    Hide();
}

void ShowActionButtonOnGrabDrop::DoOnUpdate() {
    if (MetAllConditions()) {
        ShowSteps();
    } else {
        Hide();
    }
}

void ShowActionButtonOnGrabDrop::ClickView() {
    onClickView_.Invoke();
    onHideView_.Invoke();
    OnActionButtonClicked.Invoke();
}

void ShowActionButtonOnGrabDrop::UpdateText(const std::string& txt) {
    if (Views::Input::IGameInputView* view = View()) {
        view->ChangeText(txt);
    }
}

void ShowActionButtonOnGrabDrop::SetButtonIsInteractable(bool interactable) {
    if (Views::Input::IGameInputView* view = View()) {
        view->CanInteract(interactable);
    }
}

Engine::Task<> ShowActionButtonOnSelect::DoOnSelect(Engine::CancellationToken cancellationToken) {
    Views::Input::IGameInputView* view =
        SchemeView(gameInput, &Input::IGameInputController::ActionButtonInputView);
    if (view != nullptr && MetAllConditions()) {
        view->Show(cancellationToken).Forget();
        ListenClicks(*view);
        view->ChangeText(Localized(localizationService, actionName));
        view->ChangeIcon(icon);
        ShownOn(*view, gameObject().name);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ShowActionButtonOnSelect::DoOnUnselect(Engine::CancellationToken cancellationToken) {
    Views::Input::IGameInputView* view =
        SchemeView(gameInput, &Input::IGameInputController::ActionButtonInputView);
    // Only while it holds the control: after its tap the control may be another button's (the item it
    // gave to the hand), which must stay on screen.
    if (view != nullptr && StopListeningClicks(*view)) {
        view->Hide(cancellationToken).Forget();
        HiddenFrom(*view, gameObject().name);
    }
    return Engine::CompletedTask();
}

void ShowActionButtonOnSelect::ClickView() {
    ShowUIButtonOnSelect::ClickView();
    DoOnUnselect(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{}).Forget();
    Engine::Log::Info("On CLick action button!");
}

}  // namespace Zundrel::Game::Interaction
