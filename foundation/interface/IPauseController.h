#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game {

// Stops and resumes the game. A pause sets the time scale to 0, which freezes physics, animation and
// every game-time wait; with the pause menu it also lowers and filters the music, pauses the sound
// effects and returns the player's choice. Without the menu it only stops time, and the caller resumes.
class IPauseController {
public:
    virtual ~IPauseController() = default;

    virtual bool IsPaused() const = 0;
    // True: go on with the game; false: the player chose to leave it. A pause during a pause ends at
    // once with true and changes nothing.
    virtual Engine::Task<bool> PauseGame(bool showMenu, Engine::CancellationToken cancellationToken) = 0;
    // Resumes a paused game; with continueGame the music is restored and OnContinueGame raised.
    virtual void UnpauseGame(bool continueGame) = 0;
    // Raised when a pause begins; add and remove handlers here.
    virtual Engine::Event<>& OnPauseGame() = 0;
    // Raised when the player continues from the menu.
    virtual Engine::Event<>& OnContinueGame() = 0;
};

}  // namespace Zundrel::Game
