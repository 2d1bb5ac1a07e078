#pragma once

namespace Zundrel::Game::Scene {

// The places of a level; 3 to 5 have no names. SilentLocation also answers for a position in no place.
enum class Location : int {
    Initial = 1,
    SilentLocation = 2,
};

}  // namespace Zundrel::Game::Scene
