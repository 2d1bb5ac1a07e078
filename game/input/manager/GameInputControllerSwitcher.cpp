/*
 * Looks up the manager on its own object in Start, then lets an F1 press seen in Update begin the
 * manager's switch to the next scheme without waiting for it to end.
 */
#include "game/input/manager/GameInputControllerSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Input {

void GameInputControllerSwitcher::Start() {
    gameInputControllerManager = GetComponent<IGameInputControllerManager>();
    if (gameInputControllerManager == nullptr) {
        Engine::Log::Error("GameInputControllerSwitcher on '" + gameObject().name +
                           "': no IGameInputControllerManager on its object; F1 does nothing");
    }
}

void GameInputControllerSwitcher::Update() {
    // Testing the pointer first means the keyboard is not queried without a manager.
    if (gameInputControllerManager != nullptr && Engine::Input::Of(world()).GetKeyDown(Engine::KeyCode::F1)) {
        gameInputControllerManager->ChangeControls().Forget();
    }
}

}  // namespace Zundrel::Game::Input
