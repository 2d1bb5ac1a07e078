#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Game::IA {

// Which location of the level an enemy is in, and where it goes next when it leaves it.
class ILocationChanger {
public:
    virtual ~ILocationChanger() = default;
    // Raised with the new location when the enemy starts in it.
    virtual Engine::Event<Scene::Location>& OnStartInNewLocation() = 0;
    virtual Scene::Location Location() const = 0;
    virtual void SetLocation(Scene::Location value) = 0;
    // Picks the next location (forced, the player's, or random) and changes to it; a follower that sees
    // the player while it is called over cancels the change.
    virtual Engine::Task<> LeaveLocation(Engine::CancellationToken cancellationToken) = 0;
    virtual void SetLocationToInitial() = 0;
    virtual void ChangeLocation(Scene::Location newLocation) = 0;
    // The next LeaveLocation goes there, once.
    virtual void ForceNextLocation(Scene::Location nextLocation) = 0;
};

}  // namespace Zundrel::Game::IA
