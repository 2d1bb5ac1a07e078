#pragma once

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The page of game options chosen before a game: each option is copied into the settings as it changes.
class IPlayMenu : public virtual IWindow {
public:
    virtual Engine::Event<>& OnClickStartGame() = 0;
    virtual Engine::Event<>& OnClickCloseMenu() = 0;
};

}  // namespace Zundrel::Views
