/*
 * Shows localized messages as tutorial steps that return true without waiting for a player action.
 * Neither step calls NewStep, so EndTutorial finds nothing pending and does not cut a message
 * short; the token is handed to the message view instead. The hints step also highlights a button
 * and remembers the button and the view, so that its handlers can be removed later.
 */
#include "game/tutorial/MessageTutorials.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::Tutorial {

namespace {

Views::IGameMessageView* MessageView(const Views::ICanvasRoot* canvasRoot, const Engine::Component& step) {
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        Engine::Log::Error("'" + step.gameObject().name +
                           "': no IGameMessageView among the game views; the step shows no message");
    }
    return view;
}

}  // namespace

// The base Start is not called, so no kill is listened to and the base OnDestroy finds none to
// leave.
void HintsButtonTutorial::Start() {
    Input::IGameInputController* scheme =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    if (Views::Input::IGameInputView* button = scheme != nullptr ? scheme->OpenHintsInputButton() : nullptr) {
        button->OnActionBegin().Add(this, &HintsButtonTutorial::CancelTutorial);
        openHints_.Reset(button);
    }
}

void HintsButtonTutorial::OnDestroy() {
    LeaveMessageView();
    LeaveOpenHints();
    ControlsTutorial::OnDestroy();
}

Engine::Task<bool> HintsButtonTutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    if (tutorialCanceled) {
        co_return true;
    }
    // Set before the first wait, so a second call made while the message is showing returns true
    // at once.
    tutorialCanceled = true;
    Views::IGameMessageView* view = MessageView(canvasRoot, *this);
    // Must come before openHints_ is replaced: the current scheme's button may differ from the one
    // found in Start, whose handler would then stay behind.
    LeaveOpenHints();
    Input::IGameInputController* scheme =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    openHints_.Reset(scheme != nullptr ? scheme->OpenHintsInputButton() : nullptr);
    if (openHints_) {
        openHints_->SetHighLight(true);
    }
    if (view == nullptr) {
        co_return true;
    }
    LeaveMessageView();
    gameMessageView_.Reset(view);
    // Added before the message is shown, so a hide during the wait below already ends the
    // highlight.
    view->OnHide().Add(this, &HintsButtonTutorial::StopHighlight);
    const Engine::Ref<HintsButtonTutorial> self(this);
    co_await view->ShowMessage(localizationService->GetLocalizedText(text), duration, cancellationToken,
                               Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Added only after this step's own message, so that the next message is the one that ends the
    // highlight. The component or the view may have gone during the wait.
    if (self.Get() != nullptr && gameMessageView_) {
        gameMessageView_->OnShowMessage().Add(this, &HintsButtonTutorial::StopHighlight);
    }
    co_return true;
}

void HintsButtonTutorial::CancelTutorial() {
    LeaveOpenHints();
    tutorialCanceled = true;
}

// Leaves both events first, so whichever of hide and next message comes first ends the highlight
// and the other no longer calls here.
void HintsButtonTutorial::StopHighlight() {
    LeaveMessageView();
    if (Views::Input::IGameInputView* button = openHints_.Get()) {
        button->SetHighLight(false);
    }
}

// Only the handler goes; openHints_ keeps the button because StopHighlight still needs it.
void HintsButtonTutorial::LeaveOpenHints() {
    if (Views::Input::IGameInputView* button = openHints_.Get()) {
        button->OnActionBegin().Remove(this, &HintsButtonTutorial::CancelTutorial);
    }
}

// Also runs when only OnHide was added, so Remove has to accept a handler that is not there.
void HintsButtonTutorial::LeaveMessageView() {
    if (Views::IGameMessageView* view = gameMessageView_.Get()) {
        view->OnHide().Remove(this, &HintsButtonTutorial::StopHighlight);
        view->OnShowMessage().Remove(this, &HintsButtonTutorial::StopHighlight);
    }
}

Engine::Task<bool> ShowTextTutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    if (Views::IGameMessageView* view = MessageView(canvasRoot, *this)) {
        co_await view->ShowMessage(localizationService->GetLocalizedText(text), duration, cancellationToken,
                                   Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    co_return true;
}

}  // namespace Zundrel::Game::Tutorial
