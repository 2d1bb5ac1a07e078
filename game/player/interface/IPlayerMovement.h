#pragma once

#include "engine/core/Math.h"
#include "foundation/interface/BidimensionalInput.h"

namespace Zundrel::Engine {
class CharacterController;
}
namespace Zundrel::Game::IA {
class IZoneDetector;
}

namespace Zundrel::Game::Player {

// The player's current movement mode (walking or climbing).
class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;

    // When movement is allowed, the input of the next frames.
    virtual void Move(Data::BidimensionalInput input) = 0;
    // Clears the movement input and stops.
    virtual void StopMovement() = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    // Base speed in units per second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    // Speed change in percent.
    virtual float SpeedModifier() const = 0;
    virtual void SetSpeedModifier(float value) = 0;
    virtual Engine::CharacterController* CharacterController() const = 0;
    virtual IA::IZoneDetector* ZoneDetector() const = 0;
    // Places the controller's transform; rotation in Euler degrees.
    virtual void SetCharacterControllerPositionAndRotation(Engine::Vector3 position,
                                                           Engine::Vector3 rotation) = 0;
    virtual void SetCharaterHeightAndStepOffset(float height, float stepOffset) = 0;
};

}  // namespace Zundrel::Game::Player
