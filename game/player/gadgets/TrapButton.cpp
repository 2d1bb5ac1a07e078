/*
 * Reaches the trap button through manager and controller for the gadgets that share it, and
 * switches its charge counter.
 */
#include "game/player/gadgets/TrapButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Player::TrapButton {

Views::Input::IGameInputView* Find(Input::IGameInputControllerManager* manager) {
    if (manager == nullptr) {
        return nullptr;
    }
    Input::IGameInputController* controller = manager->GameInputController();
    return controller != nullptr ? controller->TrapInputView() : nullptr;
}

void SetCounterVisible(Views::Input::IGameInputView& button, bool visible, std::string_view owner) {
    Engine::Transform& root = button.Transform();
    // Evaluated left to right, so GetChild(0) is reached only when a first child exists. A root
    // whose first child has just one child is logged and left unchanged.
    if (root.childCount() < 1 || root.GetChild(0)->childCount() < 2) {
        Engine::Log::Warning(std::string(owner) + ": the trap button '" + root.Owner().name +
                             "' has no charge counter (second child of its first child)");
        return;
    }
    root.GetChild(0)->GetChild(1)->Owner().SetActive(visible);
}

}  // namespace Zundrel::Game::Player::TrapButton
