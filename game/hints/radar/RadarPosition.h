#pragma once

#include "engine/core/Math.h"

namespace Zundrel::Game::Player {
class IPlayer;
}

namespace Zundrel::Data::Progression::Cheat {

// The player position of the radars: that of his character controller's transform (the origin without
// one).
Engine::Vector3 PlayerPosition(const Game::Player::IPlayer* player);

}  // namespace Zundrel::Data::Progression::Cheat
