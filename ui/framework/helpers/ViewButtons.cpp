/*
 * Connects button clicks to showing and hiding views. One component opens another view with a
 * token fetched at click time; the other is itself a view that arms its close button on each show
 * and hides itself when clicked. Both start the fade without waiting for it, and both clear their
 * button's listeners when destroyed.
 */
#include "ui/framework/helpers/ViewButtons.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::UI::Utilities {

void ShowViewOnClickButton::Start() {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        Engine::Log::Error("ShowViewOnClickButton on '" + gameObject().name + "': field 'button' is not set");
        return;
    }
    target->onClick.AddListener(this, &ShowViewOnClickButton::OnClick);
}

void ShowViewOnClickButton::OnDestroy() {
    if (Engine::Button* target = button.Get()) {
        target->onClick.RemoveAllListeners();
    }
}

void ShowViewOnClickButton::OnClick() {
    Views::View* view = viewToShow.Get();
    if (view == nullptr) {
        Engine::Log::Error("ShowViewOnClickButton on '" + gameObject().name +
                           "': field 'viewToShow' refers to no view");
        return;
    }
    if (ctProvider == nullptr) {
        Engine::Log::Error("ShowViewOnClickButton on '" + gameObject().name +
                           "': field 'ctProvider' was not injected");
        return;
    }
    // The token is fetched per click rather than stored, and Forget lets the click handler return
    // while the view is still showing.
    view->Show(ctProvider->GetToken()).Forget();
}

}  // namespace Zundrel::UI::Utilities

namespace Zundrel::Views {

Engine::Task<> ClosableOnClickButtonView::Show(Engine::CancellationToken cancellationToken) {
    // The click handler takes no arguments, so the token is kept here for the later Hide; this
    // copy must come before the parameter is moved from below.
    ct = cancellationToken;
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.AddListener(this, &ClosableOnClickButtonView::OnCloseClick);
    } else {
        // A missing button is only logged, and the view still shows.
        Engine::Log::Error("ClosableOnClickButtonView on '" + gameObject().name +
                           "': field 'closeButton' is not set");
    }
    co_await View::Show(std::move(cancellationToken));
}

void ClosableOnClickButtonView::OnDestroy() {
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
    }
}

void ClosableOnClickButtonView::OnCloseClick() {
    if (Engine::Button* button = closeButton.Get()) {
        // Clearing the listeners before hiding keeps a second click during the fade from starting
        // another Hide; the next Show adds the listener again.
        button->onClick.RemoveAllListeners();
    }
    Hide(ct).Forget();
}

}  // namespace Zundrel::Views
