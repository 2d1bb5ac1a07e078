#pragma once

#include "engine/core/Component.h"
#include "game/input/interface/IGameInputControllerManager.h"

namespace Zundrel::Game::Input {

// Switches to the next control scheme when F1 goes down.
class GameInputControllerSwitcher final : public Engine::Component {
public:
    void Start() override;
    void Update() override;

    IGameInputControllerManager* gameInputControllerManager = nullptr;  // the manager on this object
};

}  // namespace Zundrel::Game::Input
