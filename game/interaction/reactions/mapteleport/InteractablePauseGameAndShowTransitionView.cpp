/*
 * Covers the screen, runs the reactions of the interactable behind the cover, then uncovers it
 * again. Cover awaits the fade in, so the reactions start only once the view's Show task has
 * ended; a failure there is rethrown and the reactions do not run. Uncover waits before it starts
 * the fade out, and DoAction takes the same path with no reactions between.
 */
#include "game/interaction/reactions/mapteleport/InteractablePauseGameAndShowTransitionView.h"

#include <exception>

namespace Vorn::Code::UISelection {

namespace Engine = Zundrel::Engine;

Engine::Task<> InteractablePauseGameAndShowTransitionView::Cover(Engine::CancellationToken token) {
    if (pauseController == nullptr || sceneTransitionView == nullptr) {
        co_return;
    }
    // Read before PauseGame changes it, so that the failure path resumes only a game that was
    // still running when Cover began.
    const bool pausedBefore = pauseController->IsPaused();
    std::exception_ptr failure;
    try {
        co_await pauseController->PauseGame(false, token);
        co_await sceneTransitionView->Show(kFadeInSeconds, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled fade must not leave the game stopped: only this response would have resumed it.
    if (failure) {
        if (!pausedBefore && pauseController->IsPaused()) {
            pauseController->UnpauseGame(true);
        }
        std::rethrow_exception(failure);
    }
    const std::string title = localizationService != nullptr
                                  ? localizationService->GetLocalizedText(transitionViewMessage)
                                  : transitionViewMessage;
    // The title is not awaited, so the reactions need not wait for it.
    sceneTransitionView->ShowTitle(title, "", token).Forget();
    pauseController->UnpauseGame(true);
}

Engine::Task<> InteractablePauseGameAndShowTransitionView::Uncover(Engine::CancellationToken token) {
    if (timeAdapter != nullptr) {
        // With the default of 2000 the cover stays two seconds longer after the reactions end.
        co_await timeAdapter->Delay(waitingMiliseconds);
    }
    if (sceneTransitionView != nullptr) {
        sceneTransitionView->Hide(kFadeOutSeconds, token).Forget();
    }
}

Engine::Task<> InteractablePauseGameAndShowTransitionView::ItemResponseToInteraction(
    Engine::CancellationToken token) {
    co_await Cover(token);
    co_await Interactable::ItemResponseToInteraction(token);
    co_await Uncover(token);
}

Engine::Task<> InteractablePauseGameAndShowTransitionView::DoAction(Engine::CancellationToken token) {
    co_await Cover(token);
    co_await Uncover(token);
}

}  // namespace Vorn::Code::UISelection
