/*
 * Replaces the movement mode with fields and a log: input goes to `moves`, stops are counted, and
 * the body never travels. Speed and its modifier are stored separately and not combined, so a
 * caller that wants the product must multiply them itself.
 */
#pragma once

#include <vector>

#include "foundation/interface/BidimensionalInput.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player::Testing {

// The player's movement mode for tests: answers from its public fields and records the movement input
// and the stops.
class FakePlayerMovement : public IPlayerMovement {
public:
    Engine::CharacterController* controller = nullptr;
    IA::IZoneDetector* zoneDetector = nullptr;
    bool canMove = true;
    float speed = 1.0f;
    float speedModifier = 1.0f;
    // Grows even while canMove is false, and StopMovement does not clear it, so a test sees
    // everything the caller sent.
    std::vector<Data::BidimensionalInput> moves;
    int stops = 0;
    Engine::Vector3 placedAt{0.0f};  // the last placement of the body

    void Move(Data::BidimensionalInput input) override { moves.push_back(input); }
    void StopMovement() override { ++stops; }
    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float SpeedModifier() const override { return speedModifier; }
    void SetSpeedModifier(float value) override { speedModifier = value; }
    Engine::CharacterController* CharacterController() const override { return controller; }
    IA::IZoneDetector* ZoneDetector() const override { return zoneDetector; }
    // Keeps the position and drops the rotation. As placedAt starts at zero, a placement at the
    // origin looks the same as none.
    void SetCharacterControllerPositionAndRotation(Engine::Vector3 position, Engine::Vector3) override {
        placedAt = position;
    }
    void SetCharaterHeightAndStepOffset(float, float) override {}
};

}  // namespace Zundrel::Game::Player::Testing
