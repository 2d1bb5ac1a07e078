#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::Player {

// Tells when enemies start and stop chasing the player.
class IPlayerChaseDetector {
public:
    virtual ~IPlayerChaseDetector() = default;

    virtual Engine::Event<>& OnStartChase() = 0;
    // Raised when a chase ends, and by every StopChase.
    virtual Engine::Event<>& OnEndChase() = 0;
    // Watches these enemy objects; called at the start of every day.
    virtual void Initialize(const std::vector<Engine::SceneObject*>& enemiesAIs,
                            Engine::CancellationToken cancellationToken) = 0;
    virtual void StopChase() = 0;
};

}  // namespace Zundrel::Game::Player
