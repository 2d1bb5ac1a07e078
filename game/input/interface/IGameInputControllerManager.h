#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/InputAction.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Game::Input {

// The one way the game reaches its on-screen controls: the current control scheme, the input actions,
// the extra input views, and the named groups of controls shown and hidden together.
class IGameInputControllerManager {
public:
    virtual ~IGameInputControllerManager() = default;

    virtual const std::vector<Engine::Ref<Views::View>>& GameInputViews() const = 0;
    // The current scheme; null when the manager has none.
    virtual IGameInputController* GameInputController() const = 0;
    virtual const std::vector<Engine::Ref<InputAction>>& InputActions() const = 0;
    virtual Engine::Task<> ShowMoveCameraInput(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> ShowMovePlayerInput(Engine::CancellationToken token) = 0;
    // Controller window, the stance button of the given stance, pause, hints, trap, movement and look;
    // then re-binds the actions. Stores the token for later switches and ForceHide.
    virtual Engine::Task<> ShowControlsView(bool standingUp, Engine::CancellationToken token) = 0;
    // Controller window, both stance buttons, hints and trap.
    virtual Engine::Task<> HideControlsView(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> ShowMovementControlsView(bool standingUp, Engine::CancellationToken token) = 0;
    virtual Engine::Task<> HideMovementControlsView(Engine::CancellationToken token) = 0;
    // The interact button, without a fade.
    virtual Engine::Task<> ShowInteractionControlsView(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> HideInteractionControlsView(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> ShowItemInfoView(const std::string& itemName, Engine::CancellationToken token) = 0;
    virtual Engine::Task<> HideItemInfoView(Engine::CancellationToken token) = 0;
    // The input canvas; Hide returns the movement control to rest once hidden.
    virtual Engine::Task<> Show(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> Hide(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> ShowInput(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> HideInput(Engine::CancellationToken token) = 0;
    // Hides the canvas at once (not awaited) and returns the movement control to rest.
    virtual void ForceHide() = 0;
    // To the next scheme in the list, after the last the first.
    virtual Engine::Task<> ChangeControls() = 0;
    virtual Engine::Task<> ChangeControls(int nControls) = 0;
    // Raised with the new scheme's position.
    virtual Engine::Event<int>& OnControllersChanged() = 0;
};

}  // namespace Zundrel::Game::Input
