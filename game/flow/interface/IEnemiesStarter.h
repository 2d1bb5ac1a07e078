#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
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
};

}  // namespace Zundrel::Game
