/*
 * Plays the tutorial steps that point at one input control and finish when the player uses it.
 * Each PlayGameSequence calls NewStep before it shows anything, so an ending or a cancellation
 * that arrives while a control is still appearing is already recorded. AwaitAction then ties the
 * control's OnActionBegin to that pending step. The crouch and stand-up steps share one coroutine
 * and swap the roles of the two buttons. A control missing from the current scheme gives no
 * trigger, which leaves the step to EndTutorial or the token.
 */
#include "game/tutorial/ControlTutorials.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/menus/interface/ITouchScreenTutorialView.h"

namespace Zundrel::Game::Tutorial {

namespace {

// The view is looked up at each call, so a highlight can be taken off after a wait even if the
// control has gone in the meantime; an empty reference is skipped.
template <class I>
void SetHighLight(const Engine::InterfaceRef<I>& view, bool value) {
    if (I* shown = view.Get()) {
        shown->SetHighLight(value);
    }
}

// A missing manager and a manager without a scheme both give null, so callers need a single test.
Input::IGameInputController* Scheme(Input::IGameInputControllerManager* manager) {
    return manager != nullptr ? manager->GameInputController() : nullptr;
}

}  // namespace

Engine::Task<bool> CameraControlTutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    Engine::Task<bool> step = NewStep(cancellationToken);
    const Engine::Ref<ControlsTutorial> self(this);
    // Copied into the coroutine's frame because this component may be destroyed while the panel is
    // shown; no member is read after the first wait.
    Input::IGameInputControllerManager* manager = gameInputControllerManager;
    const Engine::InterfaceRef<Views::ITouchScreenTutorialView> panel(
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::ITouchScreenTutorialView>(
            canvasRoot->GameViews()));
    if (panel) {
        co_await panel->Show(cancellationToken);
    } else {
        Engine::Log::Warning("CameraControlTutorial on '" + gameObject().name +
                             "': no ITouchScreenTutorialView among the game views; the step shows no panel");
    }
    co_await manager->ShowMoveCameraInput(cancellationToken);
    // Read after the wait, so the look control comes from the scheme that is current once the
    // camera input has been shown.
    Input::IGameInputController* scheme = Scheme(manager);
    Views::Input::IGameLookInputView* look = scheme != nullptr ? scheme->LookInput() : nullptr;
    const bool done = co_await AwaitAction(self, look != nullptr ? &look->OnActionBegin() : nullptr,
                                           Engine::ComponentOf(look), std::move(step));
    // Tested again because the panel may have gone while the player was being waited for.
    if (panel) {
        co_await panel->Hide(cancellationToken);
    }
    co_return done;
}

Engine::Task<bool> PlayerMovementControlTutorial::PlayGameSequence(
    Engine::CancellationToken cancellationToken) {
    Engine::Task<bool> step = NewStep(cancellationToken);
    const Engine::Ref<ControlsTutorial> self(this);
    Input::IGameInputControllerManager* manager = gameInputControllerManager;
    co_await manager->ShowMovePlayerInput(cancellationToken);
    Input::IGameInputController* scheme = Scheme(manager);
    const Engine::InterfaceRef<Views::Input::IGameMovementInputView> movement(
        scheme != nullptr ? scheme->MovementInput() : nullptr);
    SetHighLight(movement, true);
    const bool done = co_await AwaitAction(self, movement ? &movement->OnActionBegin() : nullptr,
                                           movement.Owner(), std::move(step));
    SetHighLight(movement, false);
    co_return done;
}

namespace {

// Shows and highlights `press`, waits until it is pressed, then takes the highlight off `other` (the
// pressed button loses its own when the stance change hides it).
Engine::Task<bool> StanceStep(Engine::Ref<ControlsTutorial> self, Views::Input::IGameInputView* pressView,
                              Views::Input::IGameInputView* otherView, Engine::Task<bool> step,
                              Engine::CancellationToken cancellationToken) {
    // The raw pointers become references before the first wait, since either button may be
    // destroyed during it.
    const Engine::InterfaceRef<Views::Input::IGameInputView> press(pressView);
    const Engine::InterfaceRef<Views::Input::IGameInputView> other(otherView);
    if (press) {
        co_await press->Show(cancellationToken);
    }
    SetHighLight(press, true);
    const bool done = co_await ControlsTutorial::AwaitAction(self, press ? &press->OnActionBegin() : nullptr,
                                                             press.Owner(), std::move(step));
    SetHighLight(other, false);
    co_return done;
}

}  // namespace

Engine::Task<bool> BendDownControlTutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    Engine::Task<bool> step = NewStep(cancellationToken);
    Input::IGameInputController* scheme = Scheme(gameInputControllerManager);
    // All members are read here, at the call; StanceStep works from its arguments and reaches this
    // component only through the reference. The crouch button is `press`, the stand-up button
    // `other`.
    return StanceStep(
        Engine::Ref<ControlsTutorial>(this), scheme != nullptr ? scheme->BendDownInputView() : nullptr,
        scheme != nullptr ? scheme->StandUpInputView() : nullptr, std::move(step), cancellationToken);
}

Engine::Task<bool> StandUpControlTutorial::PlayGameSequence(Engine::CancellationToken cancellationToken) {
    Engine::Task<bool> step = NewStep(cancellationToken);
    Input::IGameInputController* scheme = Scheme(gameInputControllerManager);
    // The same two buttons in swapped roles: stand-up is shown and waited for, crouch loses its
    // highlight.
    return StanceStep(
        Engine::Ref<ControlsTutorial>(this), scheme != nullptr ? scheme->StandUpInputView() : nullptr,
        scheme != nullptr ? scheme->BendDownInputView() : nullptr, std::move(step), cancellationToken);
}

}  // namespace Zundrel::Game::Tutorial
