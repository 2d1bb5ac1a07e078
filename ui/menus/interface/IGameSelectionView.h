#pragma once

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"
#include "ui/menus/interface/IPlayMenu.h"

namespace Zundrel::Views {

// The route page of the game selection.
class IRouteSelectionView {
public:
    virtual ~IRouteSelectionView() = default;
    // Raised with the index of the route the player picked.
    virtual Engine::Event<int>& OnSelectRoute() = 0;
};

// The route and difficulty selection: its Show ends when the player has confirmed a difficulty or gone
// back to the main menu, and it writes the chosen route (-1 for none) to the route manager as it ends.
class IGameSelectionView : public virtual IWindow {
public:
    // Raised when a difficulty is confirmed.
    virtual Engine::Event<>& OnClickStartGame() = 0;
    // Raised when the player goes back from the route step to the main menu.
    virtual Engine::Event<>& OnClickCloseMenu() = 0;
    virtual IRouteSelectionView* RouteSelectionView() const = 0;
    // The page of game options held by the selection; null when it has none.
    virtual IPlayMenu* PlayMenu() const = 0;
};

}  // namespace Zundrel::Views
