#pragma once

#include "foundation/interface/BidimensionalInput.h"

namespace Zundrel::Game::Player {

// The player's current movement mode (walking or climbing).
class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;

    // When movement is allowed, the input of the next frames.
    virtual void Move(Data::BidimensionalInput input) = 0;
    // Clears the movement input and stops.
    virtual void StopMovement() = 0;
};

}  // namespace Zundrel::Game::Player
