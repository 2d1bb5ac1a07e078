#pragma once

#include <string>

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Vorn::Game::Hints {

// Raises radar requests (element name, enable): the hints screen, the route hints and their widget.
class IRadarListener : public virtual Zundrel::Views::IGameView {
public:
    virtual Zundrel::Engine::Event<const std::string&, bool>& OnRadar() = 0;
    virtual Zundrel::Engine::Event<const std::string&, bool>& OnAdvancedRadar() = 0;
};

}  // namespace Vorn::Game::Hints
