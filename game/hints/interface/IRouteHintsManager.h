#pragma once

#include "engine/events/Event.h"

namespace Vorn::Game::Hints::Routes {

// Route missions and route hints. Declared for the composition root and the route radars; its area adds
// the missions and hints. The manager is also the route radars' IRadarListener.
class IRouteHintsManager {
public:
    virtual ~IRouteHintsManager() = default;

    // Raised when a route hint is shown.
    virtual Zundrel::Engine::Event<>& OnHint() = 0;
    // Raised when the shown hint's radar is to stop (the hint was completed).
    virtual Zundrel::Engine::Event<>& OnStopRadar() = 0;
};

}  // namespace Vorn::Game::Hints::Routes
