#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Engine {
class Collider;
}
namespace Zundrel::Game::Player {
class IPlayAnimation;
}

namespace Zundrel::Game::Environment {

// A zone of the level that moves the player to the zone it leads to.
class ITeleportZone {
public:
    virtual ~ITeleportZone() = default;

    // Played when the player arrives here; null for none.
    virtual Player::IPlayAnimation* EnterPlayAnimation() const = 0;
    // Played when the player leaves through here; null for none.
    virtual Player::IPlayAnimation* ExitPlayAnimation() const = 0;
    virtual float FadeOutDuration() const = 0;
    virtual float FadeInDuration() const = 0;
    virtual bool HasMission() const = 0;
    virtual Scene::Location Location() const = 0;
    virtual const std::string& ZoneName() const = 0;
    virtual const std::string& ZoneToTeleportName() const = 0;
    // World pose of the enter animation's transform (zero without one).
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Vector3 Rotation() const = 0;
    virtual Engine::Collider* TriggerCollider() const = 0;
};

}  // namespace Zundrel::Game::Environment
