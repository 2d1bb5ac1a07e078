/*
 * Lays one trap from the template at a given pose and takes it off the count, logging the reason
 * when that cannot be done.
 */
#include "game/player/gadgets/TrapSpawner.h"

#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Player {

void TrapSpawner::PutTrap(Engine::Vector3 position, Engine::Quaternion rotation) {
    const std::string where = "TrapSpawner on '" + gameObject().name + "'";
    if (trapTemplate == nullptr || factory == nullptr) {
        Engine::Log::Error(where +
                           (trapTemplate == nullptr ? ": field 'trapTemplate' is not set"
                                                    : ": no IZundrelFactory was injected") +
                           "; no trap is laid");
        return;
    }
    // A standard exception from the factory ends here as a log entry, so the caller is not
    // interrupted.
    try {
        Engine::SceneObject& trap = factory->InstantiateTemplate(*trapTemplate);
        trap.transform().SetPositionAndRotation(position, rotation);
    } catch (const std::exception& e) {
        Engine::Log::Error(where + ": the trap template '" + trapTemplate->path +
                           "' could not be made: " + e.what());
        return;
    }
    // Comes last because both failure paths return earlier: from 5 traps, a failure leaves 5 and a
    // success 4.
    --trapAmount;
}

}  // namespace Zundrel::Game::Player
