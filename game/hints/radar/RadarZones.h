#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Data::Progression::Cheat {
class ICheatElement;
}

namespace Zundrel::Data::Progression::Cheat {

// A part of the level for the advanced radar: a position is in it when it lies inside the bounding box of
// one of its colliders.
class RadarZone final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Collider>> zoneColliders;

    bool Contains(Engine::Vector3 position) const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("zoneColliders", &RadarZone::zoneColliders);
    }
};

// The passage to take from the player's zone towards the element's zone.
struct RadarZonesConnection {
    Engine::Ref<Engine::SceneObject> connection;
    Engine::Ref<RadarZone> playerZone;
    Engine::Ref<RadarZone> elementZone;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("connection", &RadarZonesConnection::connection);
        f.Field("playerZone", &RadarZonesConnection::playerZone);
        f.Field("elementZone", &RadarZonesConnection::elementZone);
    }
};

// Leads the advanced radar's path through the passage between zones when the element lies in another.
class AdvancedRadarZonesManager final : public Engine::Component {
public:
    std::vector<RadarZonesConnection> radarZonesConections;
    Game::Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("radarZonesConections", &AdvancedRadarZonesManager::radarZonesConections);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AdvancedRadarZonesManager::player);
    }

    Engine::Vector3 GetRadarDestination(const ICheatElement& element) const;
    // The same from a given player position.
    Engine::Vector3 GetRadarDestination(Engine::Vector3 playerPosition,
                                        Engine::Vector3 elementPosition) const;
};

}  // namespace Zundrel::Data::Progression::Cheat
