/*
 * Ties the mouse cursor to the visibility of the keyboard-and-mouse controls. Awake subscribes to
 * the controller view's show and hide events, the handlers change the world's input state, and
 * OnDestroy unsubscribes.
 */
#include "game/input/schemes/GameInputControllerPC.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Zundrel::Views::Input {

void GameInputControllerPC::Awake() {
    View::Awake();
    SetVisible(true);
    if (View* controls = controllerView.Get()) {
        controls->OnShow().Add(this, &GameInputControllerPC::LockCursor);
        controls->OnHide().Add(this, &GameInputControllerPC::ReleaseCursor);
        // Remembered so that OnDestroy removes the handlers from this very view, even if
        // controllerView has been pointed elsewhere since.
        listened_ = controls;
    }
}

void GameInputControllerPC::OnDestroy() {
    if (View* controls = listened_.Get()) {
        controls->OnShow().Remove(this, &GameInputControllerPC::LockCursor);
        controls->OnHide().Remove(this, &GameInputControllerPC::ReleaseCursor);
    }
    listened_ = nullptr;
}

void GameInputControllerPC::LockCursor() {
    // Without an input service in the world, the cursor is left as it is.
    if (Engine::Input* input = world().Get<Engine::Input>()) {
        input->cursorVisible = false;
        input->cursorLockState = Engine::CursorLockMode::Locked;
    }
}

void GameInputControllerPC::ReleaseCursor() {
    if (Engine::Input* input = world().Get<Engine::Input>()) {
        input->cursorLockState = Engine::CursorLockMode::None;
    }
}

}  // namespace Zundrel::Views::Input
