/*
 * Turns clicks on two buttons into one awaited bool. Each call makes its own completion source,
 * which both click listeners write to, and the coroutine resumes with the first value written.
 */
#include "ui/framework/popups/PopupAcceptCancelView.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

namespace {

Engine::EventHandle Answer(const Engine::Ref<Engine::Button>& button,
                           Engine::TaskCompletionSource<bool> answer, bool value) {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        return {};
    }
    // The lambda carries its own copy of the source; TrySetResult keeps an earlier answer, so a
    // later press changes nothing.
    return target->onClick.AddListener([answer, value]() mutable { answer.TrySetResult(value); });
}

void StopListening(const Engine::Ref<Engine::Button>& button, Engine::EventHandle listener) {
    if (Engine::Button* target = button.Get()) {
        target->onClick.RemoveListener(listener);
    }
}

}  // namespace

Engine::Task<bool> PopupAcceptCancelView::ShowAndWaitForAcceptOrCancel(
    Engine::CancellationToken cancellationToken) {
    Engine::TaskCompletionSource<bool> answer;
    // Local copies make sure the listeners come off the buttons they were put on, even if the
    // fields change during the wait.
    const Engine::Ref<Engine::Button> accept = acceptButton;
    const Engine::Ref<Engine::Button> cancel = cancelButton;
    if (!accept || !cancel) {
        Engine::Log::Error("Popup '" + gameObject().name + "': field '" +
                           (accept ? "cancelButton" : "acceptButton") +
                           "' is not set; that answer cannot be given");
    }
    const Engine::EventHandle acceptListener = Answer(accept, answer, true);
    const Engine::EventHandle cancelListener = Answer(cancel, answer, false);
    BeginWait();
    View::Show(cancellationToken).Forget();
    const bool result = co_await answer.GetTask();
    // With two overlapping waits the count goes 2, 1, 0: the first to get here skips the hide and
    // the second starts it.
    if (EndWait()) {
        View::Hide(cancellationToken).Forget();
    }
    StopListening(accept, acceptListener);
    StopListening(cancel, cancelListener);
    onAcceptOrCancelEvent_.Invoke(result);
    co_return result;
}

}  // namespace Zundrel::Views
