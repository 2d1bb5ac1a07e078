#pragma once

#include "engine/core/Math.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Game::IA {

// The named locations of a level.
class ILocationsManager {
public:
    virtual ~ILocationsManager() = default;

    // The location of the first location volume (in list order) whose bounds hold the position;
    // SilentLocation when none does.
    virtual Scene::Location GetLocationFromPosition(Engine::Vector3 position) = 0;
};

}  // namespace Zundrel::Game::IA
