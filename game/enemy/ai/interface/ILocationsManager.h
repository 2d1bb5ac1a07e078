#pragma once

#include "engine/core/Math.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Game::IA {

// The locations of a level by the volumes that make them up.
class ILocationsManager {
public:
    virtual ~ILocationsManager() = default;
    // The location of the first listed volume that holds the position; SilentLocation when none does.
    virtual Scene::Location GetLocationFromPosition(Engine::Vector3 position) const = 0;
};

}  // namespace Zundrel::Game::IA
