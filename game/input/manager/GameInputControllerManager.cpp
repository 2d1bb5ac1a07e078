/*
 * Keeps one control scheme current out of a list and turns calls such as ShowControlsView into
 * show and hide tasks on that scheme's views. Awake builds the list and picks the starting scheme;
 * ChangeControls replaces it later, moves the input actions over and raises the change event.
 * Methods that handle several controls gather a task for each view the scheme has and await them
 * together. Since a switch can happen while a task waits, current_ is read again after some
 * awaits. The token given to ShowControlsView is kept for ForceHide and ChangeControls, which
 * receive none of their own.
 */
#include "game/input/manager/GameInputControllerManager.h"

#include <stdexcept>
#include <utility>

#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Input {

using Views::Input::IGameInputView;

namespace {

void AddShow(std::vector<Engine::Task<>>& tasks, Views::IWindow* view,
             const Engine::CancellationToken& token) {
    // A null view means the scheme has no such control. Skipping it here lets callers pass the
    // getters' results unchecked, and WhenAll then waits just for the controls that exist.
    if (view != nullptr) {
        tasks.push_back(view->Show(token));
    }
}

void AddHide(std::vector<Engine::Task<>>& tasks, Views::IWindow* view,
             const Engine::CancellationToken& token) {
    if (view != nullptr) {
        tasks.push_back(view->Hide(token));
    }
}

// The stance button for a player standing up (bend down) or crouched (stand up); none unless the
// scheme has both.
IGameInputView* StanceButton(const IGameInputController& scheme, bool standingUp) {
    IGameInputView* standUp = scheme.StandUpInputView();
    IGameInputView* bendDown = scheme.BendDownInputView();
    if (standUp == nullptr || bendDown == nullptr) {
        return nullptr;
    }
    return standingUp ? bendDown : standUp;
}

}  // namespace

std::string GameInputControllerManager::Describe() const {
    return "GameInputControllerManager on '" + gameObject().name + "'";
}

void GameInputControllerManager::Awake() {
    // Starting from an empty list keeps a repeated Awake from adding the same schemes twice.
    controllers_.clear();
    for (size_t i = 0; i < gameInputControllersObjects.size(); ++i) {
        Engine::SceneObject* object = gameInputControllersObjects[i].Get();
        IGameInputController* scheme =
            object != nullptr ? object->GetComponent<IGameInputController>() : nullptr;
        // A null object and an object without the component are treated alike. Leaving an entry
        // out moves later schemes up: if the first of three objects carries none, the other two
        // get positions 0 and 1, and the third object's scheme becomes current. ChangeControls
        // counts positions in this shortened list, while the logged index counts the field's
        // entries.
        if (scheme == nullptr) {
            Engine::Log::Error(Describe() + ": field 'gameInputControllersObjects[" + std::to_string(i) +
                               "]' carries no control scheme; it is left out");
            continue;
        }
        controllers_.emplace_back(scheme);
    }
    // A single scheme stays in the list although current_ is not assigned. ChangeControls() can
    // still make it current, because (0 + 1) % 1 gives position 0.
    if (controllers_.size() < 2) {
        Engine::Log::Error(Describe() + ": field 'gameInputControllersObjects' needs at least two control " +
                           "schemes, has " + std::to_string(controllers_.size()) + "; no scheme is current");
        return;
    }
    current_ = controllers_[1];
}

// Hands the current scheme to the actions, or null when there is none. PlayerInputController
// subscribes to the actions rather than to a scheme's views, so after a switch this call is what
// ties its handlers to the new controls.
void GameInputControllerManager::RebindActions() {
    for (const Engine::Ref<InputAction>& entry : inputActions) {
        if (InputAction* action = entry.Get()) {
            action->ChangeControls(current_.Get());
        }
    }
}

Engine::Task<> GameInputControllerManager::ShowMoveCameraInput(Engine::CancellationToken token) {
    if (IGameInputController* scheme = current_.Get()) {
        if (auto* look = scheme->LookInput()) {
            co_await look->Show(std::move(token));
        }
    }
}

Engine::Task<> GameInputControllerManager::ShowMovePlayerInput(Engine::CancellationToken token) {
    if (IGameInputController* scheme = current_.Get()) {
        if (auto* movement = scheme->MovementInput()) {
            co_await movement->Show(std::move(token));
        }
    }
}

Engine::Task<> GameInputControllerManager::ShowControlsView(bool standingUp,
                                                            Engine::CancellationToken token) {
    // Stored before the scheme check, so ForceHide and ChangeControls get the newest token even
    // when there is nothing to show.
    cancellationToken_ = token;
    IGameInputController* scheme = current_.Get();
    if (scheme == nullptr) {
        co_return;
    }
    if (Views::IWindow* controls = scheme->ControllerView()) {
        co_await controls->Show(token);
    }
    // ChangeControls may have replaced the scheme during the wait above; going on with the old
    // pointer would show the buttons of a scheme that is no longer current.
    scheme = current_.Get();
    if (scheme == nullptr) {
        co_return;
    }
    std::vector<Engine::Task<>> shows;
    AddShow(shows, StanceButton(*scheme, standingUp), token);
    AddShow(shows, scheme->PauseGameInputView(), token);
    AddShow(shows, scheme->OpenHintsInputButton(), token);
    AddShow(shows, scheme->TrapInputView(), token);
    AddShow(shows, scheme->MovementInput(), token);
    AddShow(shows, scheme->LookInput(), token);
    co_await Engine::WhenAll(std::move(shows));
    // Awake picks a scheme without binding the actions, so this makes the first binding unless a
    // switch came earlier. It reads current_ afresh and so follows a switch made while the buttons
    // were being shown.
    RebindActions();
}

// Hides both stance buttons, since either may be on screen, whereas ShowControlsView shows one at
// most. The pause, movement and look views are left alone here: StopPlayerInput hides the pause
// button itself.
Engine::Task<> GameInputControllerManager::HideControlsView(Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (scheme == nullptr) {
        co_return;
    }
    std::vector<Engine::Task<>> hides;
    AddHide(hides, scheme->ControllerView(), token);
    AddHide(hides, scheme->StandUpInputView(), token);
    AddHide(hides, scheme->BendDownInputView(), token);
    AddHide(hides, scheme->OpenHintsInputButton(), token);
    AddHide(hides, scheme->TrapInputView(), token);
    co_await Engine::WhenAll(std::move(hides));
}

Engine::Task<> GameInputControllerManager::ShowMovementControlsView(bool standingUp,
                                                                    Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (scheme == nullptr) {
        co_return;
    }
    // Unlike ShowControlsView, this neither stores the token nor binds the actions, so it cannot
    // stand in for that call at the start of play.
    std::vector<Engine::Task<>> shows;
    AddShow(shows, StanceButton(*scheme, standingUp), token);
    AddShow(shows, scheme->MovementInput(), token);
    AddShow(shows, scheme->LookInput(), token);
    co_await Engine::WhenAll(std::move(shows));
}

Engine::Task<> GameInputControllerManager::HideMovementControlsView(Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (scheme == nullptr) {
        co_return;
    }
    std::vector<Engine::Task<>> hides;
    // The same condition as in StanceButton: a scheme with just one of the two buttons is never
    // given a stance button by the show methods, so there is none to take away here.
    if (scheme->StandUpInputView() != nullptr && scheme->BendDownInputView() != nullptr) {
        AddHide(hides, scheme->BendDownInputView(), token);
        AddHide(hides, scheme->StandUpInputView(), token);
    }
    AddHide(hides, scheme->MovementInput(), token);
    AddHide(hides, scheme->LookInput(), token);
    co_await Engine::WhenAll(std::move(hides));
}

Engine::Task<> GameInputControllerManager::ShowInteractionControlsView(Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (IGameInputView* interact = scheme != nullptr ? scheme->InteractInputView() : nullptr) {
        co_await interact->Show(0.0f, std::move(token));
    }
}

Engine::Task<> GameInputControllerManager::HideInteractionControlsView(Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (IGameInputView* interact = scheme != nullptr ? scheme->InteractInputView() : nullptr) {
        co_await interact->Hide(0.0f, std::move(token));
    }
}

Engine::Task<> GameInputControllerManager::ShowItemInfoView(const std::string& itemName,
                                                            Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (Views::IItemInfoView* info = scheme != nullptr ? scheme->ItemInfoView() : nullptr) {
        // Set before showing, so the view does not appear with the previous item's name.
        info->SetItemName(itemName);
        co_await info->Show(std::move(token));
    }
}

Engine::Task<> GameInputControllerManager::HideItemInfoView(Engine::CancellationToken token) {
    IGameInputController* scheme = current_.Get();
    if (Views::IItemInfoView* info = scheme != nullptr ? scheme->ItemInfoView() : nullptr) {
        co_await info->Hide(std::move(token));
    }
}

Engine::Task<> GameInputControllerManager::Show(Engine::CancellationToken token) {
    if (Views::View* canvas = canvasView.Get()) {
        co_await canvas->Show(std::move(token));
    }
}

Engine::Task<> GameInputControllerManager::Hide(Engine::CancellationToken token) {
    if (Views::View* canvas = canvasView.Get()) {
        co_await canvas->Hide(std::move(token));
    }
    // This reset is what sets Hide apart from HideInput, which leaves the movement control where
    // it is. It runs after the canvas has hidden, on the scheme current by then, and also when
    // there is no canvas.
    IGameInputController* scheme = current_.Get();
    if (auto* movement = scheme != nullptr ? scheme->MovementInput() : nullptr) {
        movement->SetToOrigin();
    }
}

Engine::Task<> GameInputControllerManager::ShowInput(Engine::CancellationToken token) {
    co_await Show(std::move(token));
}

Engine::Task<> GameInputControllerManager::HideInput(Engine::CancellationToken token) {
    if (Views::View* canvas = canvasView.Get()) {
        co_await canvas->Hide(std::move(token));
    }
}

void GameInputControllerManager::ForceHide() {
    if (Views::View* canvas = canvasView.Get()) {
        // The caller is not a coroutine and cannot wait, so the hide is left to run by itself and
        // the movement control is reset at once. The token is the one from the last
        // ShowControlsView.
        canvas->Hide(0.0f, cancellationToken_).Forget();
    }
    IGameInputController* scheme = current_.Get();
    if (auto* movement = scheme != nullptr ? scheme->MovementInput() : nullptr) {
        movement->SetToOrigin();
    }
}

Engine::Task<> GameInputControllerManager::ChangeControls() {
    if (controllers_.empty()) {
        co_return;
    }
    // Stays 0 when the current scheme is not found, which makes position 1 the next one if there
    // are at least two. With three schemes and the last one current, (2 + 1) % 3 wraps round to 0.
    size_t index = 0;
    for (size_t i = 0; i < controllers_.size(); ++i) {
        if (controllers_[i].Get() == current_.Get()) {
            index = i;
            break;
        }
    }
    co_await ChangeControls(static_cast<int>((index + 1) % controllers_.size()));
}

Engine::Task<> GameInputControllerManager::ChangeControls(int nControls) {
    // A copy, because a ShowControlsView running during the waits below would replace the member;
    // the whole switch keeps to one token.
    const Engine::CancellationToken token = cancellationToken_;
    IGameInputController* old = current_.Get();
    bool dropVisible = false;
    bool shootVisible = false;
    bool standUpVisible = false;
    // Visibility is read before the old scheme is hidden, so it reflects what the player saw
    // before the switch. With no old scheme the three flags stay false: drop and shoot are hidden
    // and the bend-down button is shown.
    if (old != nullptr) {
        dropVisible = old->DropItemInputView() != nullptr && old->DropItemInputView()->Visible();
        shootVisible = old->ShootWeaponInputView() != nullptr && old->ShootWeaponInputView()->Visible();
        standUpVisible = old->StandUpInputView() != nullptr && old->StandUpInputView()->Visible();
        if (Views::IWindow* controls = old->ControllerView()) {
            co_await controls->Hide(token);
        }
    }
    // The negative test comes first because a negative number cast to size_t would turn into a
    // huge one. On failure current_ has not been touched yet.
    if (nControls < 0 || static_cast<size_t>(nControls) >= controllers_.size()) {
        throw std::out_of_range(Describe() + ": no control scheme at position " + std::to_string(nControls) +
                                " (there are " + std::to_string(controllers_.size()) + ")");
    }
    current_ = controllers_[static_cast<size_t>(nControls)];
    IGameInputController* scheme = current_.Get();
    if (scheme == nullptr) {
        co_return;
    }
    // The actions move over before the new controls are shown, so they already follow the new
    // scheme when its buttons appear.
    RebindActions();

    std::vector<Engine::Task<>> started;
    // A missing button is logged here, whereas AddShow skips it silently. The tasks are only
    // collected, and the last line of the method waits for them.
    const auto showOrHide = [&](IGameInputView* view, bool show, const char* what) {
        if (view == nullptr) {
            Engine::Log::Error(Describe() + ": the control scheme at position " + std::to_string(nControls) +
                               " has no " + what);
            return;
        }
        started.push_back(show ? view->Show(token) : view->Hide(token));
    };
    showOrHide(scheme->DropItemInputView(), dropVisible, "drop button");
    showOrHide(scheme->ShootWeaponInputView(), shootVisible, "shoot button");
    showOrHide(scheme->StandUpInputView(), standUpVisible, "stand-up button");
    // The opposite of the flag used for the stand-up button, so one stance button is shown and the
    // other hidden: a crouched player who saw "stand up" sees it again in the new scheme.
    showOrHide(scheme->BendDownInputView(), !standUpVisible, "bend-down button");

    if (Views::IWindow* controls = scheme->ControllerView()) {
        co_await controls->Show(token);
    }
    scheme = current_.Get();
    if (scheme != nullptr) {
        AddShow(started, scheme->MovementInput(), token);
        AddShow(started, scheme->LookInput(), token);
        AddShow(started, scheme->PauseGameInputView(), token);
        AddShow(started, scheme->OpenHintsInputButton(), token);
    }
    // Listeners are told once the new scheme's main view is up, but before the collected button
    // tasks have been awaited.
    onControllersChanged_.Invoke(nControls);
    co_await Engine::WhenAll(std::move(started));
}

}  // namespace Zundrel::Game::Input
