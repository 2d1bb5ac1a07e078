#pragma once

namespace Zundrel::Game::Scene {

// A doorway of the zone graph: while disabled the graph skips its zone connections.
class IZoneConnector {
public:
    virtual ~IZoneConnector() = default;
    virtual bool ConnectorEnabled() const = 0;
    virtual void SetConnectorEnabled(bool value) = 0;
};

}  // namespace Zundrel::Game::Scene
