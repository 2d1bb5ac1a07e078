#pragma once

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
};

}  // namespace Vorn::Game::Hints::Routes
