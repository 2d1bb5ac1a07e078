#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Views {
class IRadarView;
}

namespace Vorn::Game::Hints::Routes {

// The route hints widget under the open-hints button, as the route radars reach it. Declared for them;
// its area adds the widget's parts.
class IRouteHintsWidgetView {
public:
    virtual ~IRouteHintsWidgetView() = default;
    // The widget's own radar view.
    virtual Zundrel::Views::IRadarView* RadarView() const = 0;
    // Raised with the mission and hint indices when the player has unlocked the shown hint.
    virtual Zundrel::Engine::Event<int, int>& OnUnlockHint() = 0;
};

}  // namespace Vorn::Game::Hints::Routes
