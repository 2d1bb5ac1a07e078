#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/interface/IZoneConnector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"

namespace Zundrel::Game::Scene {

// Two zones an enemy may pass between.
struct ZoneConnection {
    Engine::Ref<ZoneTrigger> zoneA;
    Engine::Ref<ZoneTrigger> zoneB;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("zoneA", &ZoneConnection::zoneA);
        f.Field("zoneB", &ZoneConnection::zoneB);
    }
};

// A doorway of the zone graph; its position is the doorway's. Reactions switch it during play.
class ZoneConnector : public Engine::Component, public IZoneConnector {
public:
    std::vector<ZoneConnection> connections;
    bool enableGizmos = false;
    bool connectorEnabled = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("connections", &ZoneConnector::connections);
        f.Field("enableGizmos", &ZoneConnector::enableGizmos);
        f.Field("connectorEnabled", &ZoneConnector::connectorEnabled);
    }

    bool ConnectorEnabled() const override { return connectorEnabled; }
    void SetConnectorEnabled(bool value) override { connectorEnabled = value; }
};

}  // namespace Zundrel::Game::Scene

namespace Vorn::Code::Game::IA::IAZoneModifiers {

// Closes its connector whenever its object is enabled.
class DeactivateZoneConnectorOnEnable : public Zundrel::Engine::Component {
public:
    Zundrel::Engine::Ref<Zundrel::Game::Scene::ZoneConnector> zoneConnector;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("zoneConnector", &DeactivateZoneConnectorOnEnable::zoneConnector);
    }

    void OnEnable() override {
        if (auto* connector = zoneConnector.Get()) {
            connector->connectorEnabled = false;
        }
    }
};

}  // namespace Vorn::Code::Game::IA::IAZoneModifiers
