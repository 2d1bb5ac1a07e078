/*
 * Waits for one button press, with the popup's show and hide started around the wait but not
 * awaited.
 */
#include "ui/framework/popups/PopupAcceptView.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

Engine::Task<> PopupAcceptView::ShowAndWaitToAccept(Engine::CancellationToken cancellationToken) {
    Engine::TaskCompletionSource<> accepted;
    // The copy keeps adding and removing on the same button if the field changes meanwhile.
    const Engine::Ref<Engine::Button> accept = acceptButton;
    Engine::EventHandle listener;
    if (Engine::Button* button = accept.Get()) {
        listener = button->onClick.AddListener([accepted]() mutable { accepted.TrySetResult(); });
    } else {
        Engine::Log::Error("Popup '" + gameObject().name +
                           "': field 'acceptButton' is not set; it cannot be answered");
    }
    BeginWait();
    View::Show(cancellationToken).Forget();
    co_await accepted.GetTask();
    if (EndWait()) {
        View::Hide(cancellationToken).Forget();
    }
    // Looked up again because the button may have gone during the wait.
    if (Engine::Button* button = accept.Get()) {
        button->onClick.RemoveListener(listener);
    }
}

}  // namespace Zundrel::Views
