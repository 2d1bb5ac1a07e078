#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The game-over screen, shown at game over and hidden by the game loop.
class IGameOverUIView : public virtual IGameView {
public:
    virtual Engine::Task<> ShowGameOver(const std::string& subtitleKey, Engine::CancellationToken token) = 0;
};

// The completion screen: plays the credits and waits for its back-to-menu button.
class ICompleteGameUIView : public virtual IGameView {
public:
    // Shows the localised text of the key as the mode text (empty for an empty key); completes when the
    // player presses back to menu.
    virtual Engine::Task<> ShowGameComplete(const std::string& text, Engine::CancellationToken token) = 0;
};

}  // namespace Zundrel::Views
