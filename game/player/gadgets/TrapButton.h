#pragma once

#include <string_view>

#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IGameInputView.h"

namespace Zundrel::Game::Player::TrapButton {

// The current control scheme's trap button, looked up anew at every call since the scheme can change
// during a game; null when the manager, the scheme or the button is missing.
Views::Input::IGameInputView* Find(Input::IGameInputControllerManager* manager);

// Shows or hides the charge counter: the second child of the first child of the button's transform. A
// button laid out otherwise is logged, naming the gadget (owner), and left alone.
void SetCounterVisible(Views::Input::IGameInputView& button, bool visible, std::string_view owner);

}  // namespace Zundrel::Game::Player::TrapButton
