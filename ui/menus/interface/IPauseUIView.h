#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The pause screen, found by the pause controller among the registered views.
class IPauseUIView : public virtual IGameView {
public:
    // Raised when the player presses continue; add and remove handlers here.
    virtual Engine::Event<>& OnContinueGameActionBegin() = 0;
    // Raised when the player chooses to leave the game.
    virtual Engine::Event<>& OnExitGameActionBegin() = 0;
    // Hides the screen on the way back to the menu.
    virtual Engine::Task<> BackToMenu(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
