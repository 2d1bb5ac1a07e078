#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game {

// The game loop's own stages of the run, for the components that react to them.
class IMainGame {
public:
    virtual ~IMainGame() = default;

    // Games finished in this run (game over, completion and back to menu all count).
    virtual int CurrentGameLoops() const = 0;
    // Once, when the run of games begins, before the settings load.
    virtual Engine::Event<>& OnStartSession() = 0;
    // The main menu's start resolved, before the game scene loads.
    virtual Engine::Event<>& OnClickStartGame() = 0;
    // The game scene loaded and the taser is set up.
    virtual Engine::Event<>& OnMainGameStart() = 0;
    // Only if the run ended, which it never does.
    virtual Engine::Event<>& OnMainGameEnd() = 0;
    virtual Engine::Event<>& OnGameOver() = 0;
    // The player quit a day to the menu.
    virtual Engine::Event<>& OnGameBackToMenu() = 0;
    // Every death during a day, also one that costs no life.
    virtual Engine::Event<>& OnMainGamePlayerDeath() = 0;
    // "GameCompleted" or "GameCompleted2" was achieved during a day.
    virtual Engine::Event<>& OnMainGameCompleted() = 0;
    // After the final cutscene and the completion screen.
    virtual Engine::Event<>& OnMainGameTotalCompleted() = 0;
};

}  // namespace Zundrel::Game
