/*
 * Puts the tap handler on the skip button after the base show has finished and takes it off before
 * the base hide begins.
 */
#include "game/input/views/SkipButtonViews.h"

namespace Zundrel::Views::Input {

Engine::Task<> SkipButtonView::Show(Engine::CancellationToken token) {
    const Engine::Ref<SkipButtonView> self(this);
    co_await View::Show(token);
    // The view may be destroyed while the show is awaited.
    if (self.Get() == nullptr) {
        co_return;
    }
    StopListening();  // a second show keeps one handler
    if (Engine::Button* button = buttonSkip.Get()) {
        button->onClick.AddListener(this, &SkipButtonView::OnTap);
        listened_ = button;
    }
}

Engine::Task<> SkipButtonView::Hide(Engine::CancellationToken token) {
    StopListening();
    co_await View::Hide(token);
}

// Uses the recorded button, so the handler comes off the right one even if buttonSkip has changed.
void SkipButtonView::StopListening() {
    if (Engine::Button* button = listened_.Get()) {
        button->onClick.RemoveListener(this, &SkipButtonView::OnTap);
    }
    listened_ = nullptr;
}

}  // namespace Zundrel::Views::Input
