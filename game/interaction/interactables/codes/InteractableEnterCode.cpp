/*
 * Runs a code entry as one interaction that waits on a shared result. ItemResponseToInteraction
 * shows the view, subscribes to its events and suspends; Cancel completes the result with false,
 * and Enter completes it with true for an accepted code. A wrong code completes nothing, so the
 * player can try again. Enter runs the base response itself, apart from the waiting coroutine,
 * which unsubscribes and applies the disable flags.
 */
#include "game/interaction/interactables/codes/InteractableEnterCode.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> InteractableEnterCode::ItemResponseToInteraction(Engine::CancellationToken cancellationToken) {
    Puzzles::IEnterCodeView* view =
        gameInputControllerManager != nullptr
            ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Puzzles::IEnterCodeView>(
                  gameInputControllerManager->GameInputViews())
            : nullptr;
    if (view == nullptr) {
        Engine::Log::Error("InteractableEnterCode on '" + gameObject().name +
                           "': no code-entry view to open");
        co_return;
    }
    Engine::TaskCompletionSource<bool> entry;
    // The member shares its result with the local copy, which lets the event handlers wake the
    // coroutine waiting below.
    entry_ = entry;
    view_ = Engine::InterfaceRef(view);
    token_ = cancellationToken;
    co_await view->Show(cancellationToken);

    view->CancelEnterCode().Add(this, &InteractableEnterCode::OnCancel);
    view->CodeEntered().Add(this, &InteractableEnterCode::OnCode);
    if (player != nullptr) {
        // Being killed takes the same path as cancelling: result false, view hidden, no reactions.
        player->OnKilledByEnemy().Add(this, &InteractableEnterCode::OnCancel);
    }
    const bool opened = co_await entry.GetTask();
    if (Puzzles::IEnterCodeView* live = view_.Get()) {
        live->CancelEnterCode().Remove(this, &InteractableEnterCode::OnCancel);
        live->CodeEntered().Remove(this, &InteractableEnterCode::OnCode);
    }
    if (player != nullptr) {
        player->OnKilledByEnemy().Remove(this, &InteractableEnterCode::OnCancel);
    }
    if (opened) {
        TryDisable();
    }
}

void InteractableEnterCode::OnCancel() {
    Cancel().Forget();
}

void InteractableEnterCode::OnCode(const std::string& code) {
    Enter(code).Forget();
}

Engine::Task<> InteractableEnterCode::Cancel() {
    if (entry_.has_value()) {
        entry_->TrySetResult(false);
    }
    if (Puzzles::IEnterCodeView* view = view_.Get()) {
        co_await view->Hide(token_);
    }
}

// Takes the code by value, because the event's string may be gone once this coroutine suspends.
Engine::Task<> InteractableEnterCode::Enter(std::string code) {
    // A missing provider is treated like a wrong code.
    if (passwordsProvider == nullptr || !passwordsProvider->CheckPassword(passwordID, code)) {
        co_return;
    }
    if (entry_.has_value()) {
        entry_->TrySetResult(true);
    }
    // Copied before the await, since a new entry could overwrite token_ while the view hides.
    const Engine::CancellationToken token = token_;
    if (Puzzles::IEnterCodeView* view = view_.Get()) {
        co_await view->Hide(token);
    }
    // Calls the base version explicitly; a virtual call would open the code screen again.
    co_await Interactable::ItemResponseToInteraction(token);
}

}  // namespace Zundrel::Game::Interaction
