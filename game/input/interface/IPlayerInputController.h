#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Input {

// Binds the input actions to the player for one day of play at a time.
class IPlayerInputController {
public:
    virtual ~IPlayerInputController() = default;

    // The player chose to leave the game from the pause menu.
    virtual Engine::Event<>& OnBackToMainMenu() = 0;
    virtual Engine::Task<> InitPlayerInput(Engine::CancellationToken token) = 0;
    // Brings the player to the stance, shows its button, then spawns the player at the transform.
    virtual Engine::Task<> SpawnPlayer(Engine::Transform& transform, bool standUp, bool playerVisible,
                                       Engine::CancellationToken token) = 0;
    virtual Engine::Task<> StopPlayerInput(Engine::CancellationToken token) = 0;
};

}  // namespace Zundrel::Game::Input
