#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"
#include "ui/menus/interface/ISettingsView.h"

namespace Zundrel::Views {

// The main menu, through which a game is chosen and started.
class IMainMenu : public virtual IGameView {
public:
    // The menu's settings screen; null until one is set.
    virtual ISettingsView* SettingsView() const = 0;
    // Completes when the player has confirmed a route and a difficulty (false after CloseGame); the menu
    // then hides itself.
    virtual Engine::Task<bool> StartGame(Engine::CancellationToken token) = 0;
    // Settles a pending start request with false.
    virtual void CloseGame() = 0;
};

}  // namespace Zundrel::Views
