/*
 * Disables a button, waits, and enables it again if its view is active. Start runs the first lock;
 * the first one to finish with an active view subscribes to that view's show event, which then
 * repeats the cycle.
 */
#include "game/input/views/ButtonNotInteractableWhileSecondsOnShow.h"

namespace Zundrel::Views::Input {

void ButtonNotInteractableWhileSecondsOnShow::Start() {
    Lock().Forget();
}

void ButtonNotInteractableWhileSecondsOnShow::OnDestroy() {
    if (View* shown = listened_.Get()) {
        shown->OnShow().Remove(this, &ButtonNotInteractableWhileSecondsOnShow::OnViewShow);
    }
    listened_ = nullptr;
}

Engine::Task<> ButtonNotInteractableWhileSecondsOnShow::Lock() {
    if (Engine::Button* target = button.Get()) {
        target->interactable = false;
    }
    if (timeAdapter != nullptr) {
        // With the default of 2 seconds, the button comes back 2 seconds after the lock began.
        co_await timeAdapter->Delay(Utils::TimeSpan(seconds));
    }
    View* shown = view.Get();
    if (shown == nullptr || !shown->isActiveAndEnabled()) {
        co_return;
    }
    if (Engine::Button* target = button.Get()) {
        target->interactable = true;
    }
    // Subscribes once only, as later locks also pass here.
    if (!listened_) {
        shown->OnShow().Add(this, &ButtonNotInteractableWhileSecondsOnShow::OnViewShow);
        listened_ = shown;
    }
}

}  // namespace Zundrel::Views::Input
