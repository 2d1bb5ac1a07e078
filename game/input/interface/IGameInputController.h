#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/input/interface/IGameInputView.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Game::Input {

// One control scheme (touch, or keyboard and mouse): the window holding its controls and one view per
// control. A view the scheme lacks reads null.
class IGameInputController {
public:
    virtual ~IGameInputController() = default;

    virtual Views::IWindow* ControllerView() const = 0;
    virtual Views::Input::IGameMovementInputView* MovementInput() const = 0;
    virtual Views::Input::IGameLookInputView* LookInput() const = 0;
    virtual Views::Input::IGameInputView* InteractInputView() const = 0;
    virtual Views::Input::IGameInputView* DropItemInputView() const = 0;
    virtual Views::Input::IGameInputView* ShootWeaponInputView() const = 0;
    virtual Views::Input::IGameInputView* RewardedVideoAdView() const = 0;
    virtual Views::Input::IGameInputView* ActionButtonInputView() const = 0;
    virtual Views::Input::IGameInputView* HintInputView() const = 0;
    virtual Views::Input::IGameInputView* StandUpInputView() const = 0;
    virtual Views::Input::IGameInputView* BendDownInputView() const = 0;
    virtual Views::Input::IGameInputView* HidingPlaceInputView() const = 0;
    virtual Views::Input::IGameInputView* ExitHidingPlaceInputView() const = 0;
    virtual Views::Input::IGameInputView* PauseGameInputView() const = 0;
    virtual Views::Input::IGameInputView* OpenHintsInputButton() const = 0;
    virtual Views::Input::IGameInputView* TrapInputView() const = 0;
    virtual Views::Input::IGameInputView* CheaterInputView() const = 0;
    virtual Views::IItemInfoView* ItemInfoView() const = 0;
    // Every input view of the scheme, searched by interface.
    virtual const std::vector<Engine::Ref<Views::View>>& InputViews() const = 0;
};

}  // namespace Zundrel::Game::Input
