/*
 * Runs a message box that a single button press ends. The ShowAndWaitToAccept overloads put
 * translated texts in place and then go through WaitToAccept, which hooks the button, starts the
 * fade-in, waits for the press and fades out. Overlapping waits share hidden_: the one whose
 * EndWait returns true does the fade-out and completes it, the others just await it. Both texts
 * are emptied at the end, so a later call that sets no title does not show the old one.
 */
#include "ui/framework/messages/PopupAcceptMessageView.h"

#include <utility>

#include "engine/log/Log.h"
#include "ui/framework/popups/PopupTexts.h"

namespace Zundrel::Views {

Engine::Task<> PopupAcceptMessageView::ShowAndWaitToAccept(Engine::CancellationToken cancellationToken) {
    co_await WaitToAccept(std::move(cancellationToken));
}

Engine::Task<> PopupAcceptMessageView::ShowAndWaitToAccept(const std::string& _messageKey,
                                                           Engine::CancellationToken cancellationToken) {
    SetMessage(PopupTexts::Translate(localizationService_, _messageKey));
    co_await WaitToAccept(std::move(cancellationToken));
}

Engine::Task<> PopupAcceptMessageView::ShowAndWaitToAccept(const std::string& _titleKey,
                                                           const std::string& _messageKey,
                                                           Engine::CancellationToken cancellationToken) {
    SetMessage(PopupTexts::Translate(localizationService_, _messageKey));
    SetTitle(PopupTexts::Translate(localizationService_, _titleKey));
    co_await WaitToAccept(std::move(cancellationToken));
}

Engine::Task<> PopupAcceptMessageView::ShowAndWaitToAccept(
    const std::optional<std::vector<std::string>>& _messageKeys,
    Engine::CancellationToken cancellationToken) {
    // No list keeps the current message, but an empty list still goes through Join and replaces
    // it.
    if (_messageKeys.has_value()) {
        SetMessage(PopupTexts::Join(localizationService_, *_messageKeys));
    }
    co_await WaitToAccept(std::move(cancellationToken));
}

Engine::Task<> PopupAcceptMessageView::ShowAndWaitToAccept(
    const std::string& _titleKey, const std::optional<std::vector<std::string>>& _messageKeys,
    Engine::CancellationToken cancellationToken) {
    SetTitle(PopupTexts::Translate(localizationService_, _titleKey));
    // Through the list form, as a subclass that overrides it expects.
    co_await ShowAndWaitToAccept(_messageKeys, std::move(cancellationToken));
}

void PopupAcceptMessageView::SetMessage(const std::string& value) {
    if (Engine::Text* text = message.Get()) {
        text->text = value;
        text->gameObject().SetActive(true);
    }
}

void PopupAcceptMessageView::SetTitle(const std::string& value) {
    if (Engine::Text* text = title.Get()) {
        text->text = value;
        text->gameObject().SetActive(true);
    }
}

Engine::Task<> PopupAcceptMessageView::WaitToAccept(Engine::CancellationToken cancellationToken) {
    Engine::TaskCompletionSource<> accepted;
    // The reference is copied so that the listener is later removed from the button it was added
    // to, even if the field changes meanwhile. It is resolved again after the wait, because the
    // button may be gone by then.
    const Engine::Ref<Engine::Button> accept = acceptButton;
    Engine::EventHandle listener;
    if (Engine::Button* button = accept.Get()) {
        listener = button->onClick.AddListener([accepted]() mutable { accepted.TrySetResult(); });
    } else {
        Engine::Log::Error("Popup '" + gameObject().name +
                           "': field 'acceptButton' is not set; it cannot be answered");
    }
    // SetMessage and SetTitle switch their objects on even for an empty string, so empty ones are
    // switched off here, once the texts are set.
    if (Engine::Text* text = message.Get(); text != nullptr && text->text.empty()) {
        text->gameObject().SetActive(false);
    }
    Engine::SceneObject* filler = emptySpace.Get();
    if (Engine::Text* text = title.Get(); text != nullptr && text->text.empty()) {
        text->gameObject().SetActive(false);
        if (filler != nullptr) {
            filler->SetActive(true);
        }
    } else if (filler != nullptr) {
        filler->SetActive(false);
    }
    // A wait that joins a running one keeps the existing source, so both end together. The local
    // copy below still points to it if a later wait installs a new one during this fade-out.
    if (BeginWait()) {
        hidden_ = Engine::TaskCompletionSource<>();
    }
    Engine::TaskCompletionSource<> hidden = hidden_;
    // Not awaited, so the button already answers during the fade-in; the hide then takes over from
    // the alpha reached.
    View::Show(cancellationToken).Forget();
    // Toggling the layout makes it rebuild for the new texts once they are in place.
    const Engine::Ref<Engine::LayoutGroup> group = layout;
    if (Engine::LayoutGroup* g = group.Get()) {
        g->SetEnabled(false);
    }
    if (timeAdapter_ != nullptr) {
        co_await timeAdapter_->Yield();
    }
    if (Engine::LayoutGroup* g = group.Get()) {
        g->SetEnabled(true);
    }
    co_await accepted.GetTask();
    if (Engine::Button* button = accept.Get()) {
        button->onClick.RemoveListener(listener);
    }
    if (!EndWait()) {
        // Another wait of the same press hides the popup; end together with it.
        co_await hidden.GetTask();
        co_return;
    }
    co_await View::Hide(cancellationToken);
    // A new wait that began during the fade-out owns the texts now.
    if (!WaitsPending()) {
        // Emptied only after the fade-out, so the words do not vanish while the box can still be
        // seen.
        SetMessage("");
        SetTitle("");
    }
    // Completed last, so joined waits resume when the texts are settled. It uses the local copy
    // because hidden_ may already belong to a newer wait.
    hidden.TrySetResult();
}

void PopupAcceptMessageView::Test() {
    RunTest().Forget();
}

Engine::Task<> PopupAcceptMessageView::RunTest() {
    std::optional<std::vector<std::string>> keys(std::in_place);
    keys->push_back("test1");
    keys->push_back("test2");
    keys->push_back("test3");
    co_await ShowAndWaitToAccept(keys, Engine::CancellationToken::None());
    Engine::Log::Info("Accept message finished correctly");
}

}  // namespace Zundrel::Views
