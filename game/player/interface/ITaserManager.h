#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::Player {

// The taser gadget among the player's children, as the game loop starts it.
class ITaserManager {
public:
    virtual ~ITaserManager() = default;
    // Gives the taser its charges at the start of a game and of its first day.
    virtual void OnStartGame(int charges) = 0;
    // Raised once per shot: whether anything electrocutable was hit.
    virtual Engine::Event<bool>& OnUseTaserEvent() = 0;
};

}  // namespace Zundrel::Game::Player
