/*
 * Connects the look and movement actions to the views of the current control scheme.
 * ChangeControls drops the handlers on the old view, picks the first view of the wanted interface
 * from the new scheme and subscribes to it. When the view signals, the action reads its value and
 * raises its own event, so listeners stay subscribed to the action while schemes change beneath
 * them.
 */
#include "game/input/actions/InputActions.h"

#include "engine/core/InterfaceRef.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::Input {

using UI::Utilities::ViewExtensions;

// The interface pointer alone can't tell that its view was destroyed, so the component reference
// is tested first. Go through Bound() rather than the raw pointer.
Views::Input::IGameLookInputView* LookInputAction::Bound() const {
    return gameLookInputComponent_ ? gameLookInputView_ : nullptr;
}

void LookInputAction::ChangeControls(IGameInputController* gameInputController) {
    if (Views::Input::IGameLookInputView* old = Bound()) {
        // Must happen before the pointer is overwritten; otherwise the old view would keep calling
        // OnLook, and binding the same scheme twice would raise each look twice.
        old->OnActionBegin().Remove(this, &LookInputAction::OnLook);
    }
    gameLookInputView_ = gameInputController != nullptr
                             ? ViewExtensions::GetFirstViewOfType<Views::Input::IGameLookInputView>(
                                   gameInputController->InputViews())
                             : nullptr;
    gameLookInputComponent_ = Engine::ComponentOf(gameLookInputView_);
    if (Views::Input::IGameLookInputView* view = Bound()) {
        view->OnActionBegin().Add(this, &LookInputAction::OnLook);
    }
}

void LookInputAction::OnLook() {
    if (Views::Input::IGameLookInputView* view = Bound()) {
        onActionBegin_.Invoke(view->Input());
    }
}

void LookInputAction::OnDestroy() {
    if (Views::Input::IGameLookInputView* view = Bound()) {
        view->OnActionBegin().Remove(this, &LookInputAction::OnLook);
    }
    gameLookInputView_ = nullptr;
}

Views::Input::IGameMovementInputView* MovementInputAction::Bound() const {
    return gameMovementInputComponent_ ? gameMovementInputView_ : nullptr;
}

void MovementInputAction::Unbind() {
    if (Views::Input::IGameMovementInputView* old = Bound()) {
        old->OnActionBegin().Remove(this, &MovementInputAction::OnMove);
        // The end handler is a lambda, which can't be matched by object and method as OnMove is,
        // so it is removed by its handle.
        old->OnActionEnd().Remove(endHandle_);
    }
    endHandle_ = {};
}

void MovementInputAction::ChangeControls(IGameInputController* gameInputController) {
    Unbind();
    gameMovementInputView_ = gameInputController != nullptr
                                 ? ViewExtensions::GetFirstViewOfType<Views::Input::IGameMovementInputView>(
                                       gameInputController->InputViews())
                                 : nullptr;
    gameMovementInputComponent_ = Engine::ComponentOf(gameMovementInputView_);
    if (Views::Input::IGameMovementInputView* view = Bound()) {
        view->OnActionBegin().Add(this, &MovementInputAction::OnMove);
        // A copy shares the list as it is now; later changes to onActionEnd_ leave it alone.
        handedEnd_ = onActionEnd_;
        // Forwards to the copy, not to onActionEnd_. With A subscribed at binding and B added
        // afterwards, a release reaches only A until the next ChangeControls copies both.
        endHandle_ = view->OnActionEnd().Add([this] { handedEnd_.Invoke(); });
    }
}

void MovementInputAction::OnMove() {
    if (Views::Input::IGameMovementInputView* view = Bound()) {
        onActionBegin_.Invoke(view->Input());
    }
}

void MovementInputAction::OnDestroy() {
    Unbind();
    gameMovementInputView_ = nullptr;
}

}  // namespace Zundrel::Game::Input
