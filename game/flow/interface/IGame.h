#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Game {

// A game the launcher can run: the main loop of menus and games, or a mini-game.
class IGame {
public:
    virtual ~IGame() = default;
    virtual Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) = 0;
};

}  // namespace Zundrel::Game
