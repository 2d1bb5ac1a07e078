#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game {

// Event hub of a game: its start, the start of its play and its end. Raised by the game loop alone.
class IGameRestarter {
public:
    virtual ~IGameRestarter() = default;

    virtual Engine::Event<>& OnEndGame() = 0;
    virtual Engine::Event<>& OnStartGame() = 0;
    virtual Engine::Event<>& OnStartLevel() = 0;
    virtual Engine::Event<>& OnEndLevel() = 0;
    virtual void EndGame() = 0;
    virtual void StartGame() = 0;
    virtual void StartLevel() = 0;
    virtual void EndLevel() = 0;
};

}  // namespace Zundrel::Game
