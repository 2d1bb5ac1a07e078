#pragma once

#include "engine/async/CancellationToken.h"

namespace Zundrel::Views {
class ISceneTransitionView;
}
namespace Zundrel::Game::Player {
class IPlayer;
}
namespace Zundrel::Data::Progression {
class IGameProgressService;
}
namespace Zundrel::Game::IA {
class IZoneDetector;
}
namespace Zundrel::Game::Scene {
class ILocationTrigger;
}

namespace Zundrel::Game::Environment {

// Moves the player between the teleport zones of a level with fades and animations.
class ITeleportZonesController {
public:
    virtual ~ITeleportZonesController() = default;

    // Replaces the services it works with; a null argument keeps the current one.
    virtual void Init(Views::ISceneTransitionView* sceneTransitionView, Player::IPlayer* player,
                      Zundrel::Data::Progression::IGameProgressService* gameProgressService) = 0;
    // At each game start, with the zone detector on the player's body.
    virtual void OnStartGame(IA::IZoneDetector& zoneDetector) = 0;
    // The player entered a zone trigger (or used a teleport object).
    virtual void OnEnterZone(Scene::ILocationTrigger* zoneTrigger, Engine::CancellationToken token) = 0;
    // True while a teleport runs.
    virtual bool Teleporting() const = 0;
};

}  // namespace Zundrel::Game::Environment
