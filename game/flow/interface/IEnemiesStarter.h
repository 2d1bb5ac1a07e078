#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}
namespace Zundrel::Game::IA::Enemy {
class IEnemyStatePosition;
}

namespace Zundrel::Game {

// What cutscenes and the music need of the scene's enemy starter, found in the scene by type.
class IEnemiesStarter {
public:
    virtual ~IEnemiesStarter() = default;

    // Raised when a kill has ended or the player died by accident.
    virtual Engine::Event<>& OnPlayerIsDead() = 0;
    // The enemy objects of its list that still exist, in list order.
    virtual std::vector<Engine::SceneObject*> Enemies() const = 0;
    // Records and hides the active enemies marked to be hidden during cutscenes.
    virtual void HideEnemiesOnCutscene() = 0;
    // Shows them again and restarts those recorded; runs on by itself.
    virtual Engine::Task<> ShowEnemiesAfterCutscene(bool restartEnemies) = 0;
    // Starts one enemy in the given state and position; the scene's starter overrides it.
    virtual Engine::Task<> StartEnemie(Engine::SceneObject& /*enemy*/,
                                       IA::Enemy::IEnemyStatePosition* /*initialStatePosition*/,
                                       Engine::CancellationToken /*token*/) {
        co_return;
    }
};

}  // namespace Zundrel::Game
