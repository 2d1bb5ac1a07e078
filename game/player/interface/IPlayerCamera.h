#pragma once

#include "foundation/interface/BidimensionalInput.h"

namespace Zundrel::Game::Player {

// A camera the look input turns.
class ICamera {
public:
    virtual ~ICamera() = default;

    // Turns the view by the input; sensitivity, inversion and limits are the camera's.
    virtual void MoveCamera(Data::BidimensionalInput input) = 0;
};

// The player's first-person camera.
class IPlayerCamera : public virtual ICamera {};

}  // namespace Zundrel::Game::Player
