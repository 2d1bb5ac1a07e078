/*
 * Asks a question with one or two buttons and turns the press into a bool. Each call owns an
 * answer source, completed by the listeners that Answer adds to the buttons; afterwards EndWait
 * removes them and starts the fade-out without awaiting it. pendingWaits_ counts overlapping
 * calls, so each increment needs exactly one EndWait, and the call that brings the count to zero
 * hides the popup.
 */
#include "ui/framework/messages/PopupUIView.h"

#include <cmath>
#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/popups/PopupTexts.h"

namespace Zundrel::Views {

namespace {

void SetObjectActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject().SetActive(active);
    }
}

// The first press counts: TrySetResult ignores later ones, so cancel pressed after accept still
// gives true. A missing button yields an empty handle, which EndWait does not use because it
// checks the button first.
Engine::EventHandle Answer(const Engine::Ref<Engine::Button>& button,
                           Engine::TaskCompletionSource<bool> answer, bool value) {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        return {};
    }
    return target->onClick.AddListener([answer, value]() mutable { answer.TrySetResult(value); });
}

}  // namespace

Engine::Task<bool> PopupUIView::ShowAcceptCancelPopUp(const std::optional<std::vector<std::string>>& messages,
                                                      const std::string& accept, const std::string& cancel,
                                                      Engine::CancellationToken cancellationToken) {
    View::Show(cancellationToken).Forget();
    // Hidden even when the delay is zero; RevealCancelButton is what brings it back.
    SetObjectActive(cancelButton.Get(), false);
    SetObjectActive(iconImage.Get(), false);
    SetMessages(messages);
    SetObjectActive(acceptButton.Get(), true);
    Relabel(acceptText, accept);
    Relabel(cancelText, cancel);
    Engine::TaskCompletionSource<bool> answer;
    // Copies, so that EndWait takes the listeners off the same buttons even if the fields are set
    // anew during the wait.
    const Engine::Ref<Engine::Button> acceptRef = acceptButton;
    const Engine::Ref<Engine::Button> cancelRef = cancelButton;
    const Engine::EventHandle acceptListener = Answer(acceptRef, answer, true);
    const Engine::EventHandle cancelListener = Answer(cancelRef, answer, false);
    // Counted before the wait suspends. With two questions open, one accept press completes both:
    // the first EndWait goes from 2 to 1 and leaves the popup up, the second goes from 1 to 0 and
    // hides it.
    ++pendingWaits_;
    RevealCancelButton(answer).Forget();
    const bool result = co_await answer.GetTask();
    EndWait(acceptRef, acceptListener, cancelRef, cancelListener, std::move(cancellationToken));
    co_return result;
}

Engine::Task<> PopupUIView::ShowPuchasePopUp(Data::Economy::IPurchasable* /*purchasableItem*/,
                                             const std::optional<std::vector<std::string>>& messages,
                                             const std::string& accept, const std::string& cancel,
                                             Engine::CancellationToken cancellationToken) {
    // The bool is dropped and the returned task is already complete, so it does not tell a caller
    // when or how the player answered.
    ShowAcceptCancelPopUp(messages, accept, cancel, std::move(cancellationToken)).Forget();
    return Engine::CompletedTask();
}

void PopupUIView::SetMessageText(const std::string& value) {
    PopupTexts::Set(messageText.Get(), value);
}

Engine::Task<bool> PopupUIView::ShowAcceptPopUp(const std::optional<std::vector<std::string>>& messages,
                                                const std::string& accept,
                                                Engine::CancellationToken cancellationToken) {
    View::Show(cancellationToken).Forget();
    SetObjectActive(iconImage.Get(), false);
    SetMessages(messages);
    SetObjectActive(acceptButton.Get(), true);
    Relabel(acceptText, accept);
    SetObjectActive(cancelButton.Get(), false);
    Engine::TaskCompletionSource<bool> answer;
    const Engine::Ref<Engine::Button> acceptRef = acceptButton;
    const Engine::EventHandle acceptListener = Answer(acceptRef, answer, true);
    ++pendingWaits_;
    co_await answer.GetTask();
    // The null cancel reference makes EndWait skip each step for that button.
    EndWait(acceptRef, acceptListener, nullptr, {}, std::move(cancellationToken));
    co_return true;
}

Engine::Task<> PopupUIView::RevealCancelButton(Engine::TaskCompletionSource<bool> answer) {
    // Rounds instead of truncating, since a float second count can lie just below the intended
    // value: 0.29f gives about 289.99999, which becomes 290 and not 289.
    const int milliseconds = static_cast<int>(std::lround(cancelButtonAppearDelay * 1000.0));
    if (timeAdapter_ != nullptr) {
        co_await timeAdapter_->Delay(milliseconds);
    }
    // The press may have come during the delay; the button must not then appear on a popup that is
    // fading out or already asks something else.
    if (!answer.IsCompleted()) {
        SetObjectActive(cancelButton.Get(), true);
    }
}

void PopupUIView::SetMessages(const std::optional<std::vector<std::string>>& messages) {
    if (messages.has_value()) {
        SetMessageText(PopupTexts::Join(localizationService_, *messages));
    }
}

void PopupUIView::Relabel(const Engine::Ref<Engine::Text>& label, const std::string& key) {
    // Nothing restores the labels after a question, so an empty key shows whatever an earlier one
    // put there.
    if (!key.empty()) {
        PopupTexts::Set(label.Get(), PopupTexts::Translate(localizationService_, key));
    }
}

void PopupUIView::EndWait(const Engine::Ref<Engine::Button>& accept, Engine::EventHandle acceptListener,
                          const Engine::Ref<Engine::Button>& cancel, Engine::EventHandle cancelListener,
                          Engine::CancellationToken cancellationToken) {
    if (pendingWaits_ > 0) {
        --pendingWaits_;
    }
    Engine::Button* acceptTarget = accept.Get();
    Engine::Button* cancelTarget = cancel.Get();
    if (acceptTarget != nullptr) {
        acceptTarget->onClick.RemoveListener(acceptListener);
    }
    if (cancelTarget != nullptr) {
        cancelTarget->onClick.RemoveListener(cancelListener);
    }
    if (pendingWaits_ > 0) {
        return;  // another wait of the same press ends it; a wait begun meanwhile keeps its listeners
    }
    // This also drops run-time listeners added by other code, which must add them again for the
    // next question.
    if (acceptTarget != nullptr) {
        acceptTarget->onClick.RemoveAllListeners();
    }
    if (cancelTarget != nullptr) {
        cancelTarget->onClick.RemoveAllListeners();
    }
    View::Hide(std::move(cancellationToken)).Forget();
}

}  // namespace Zundrel::Views
