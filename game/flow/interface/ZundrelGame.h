#pragma once

#include "engine/core/Component.h"
#include "game/flow/interface/IGame.h"

namespace Zundrel::Game {

// The scene component of a game the launcher hands over to (the game loop, or a game selector).
class ZundrelGame : public Engine::Component, public IGame {
public:
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken token) override = 0;
};

}  // namespace Zundrel::Game
