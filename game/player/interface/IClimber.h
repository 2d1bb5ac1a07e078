#pragma once

namespace Zundrel::Game::Player {

// Something that climbs while it stands in a climbable volume.
class IClimber {
public:
    virtual ~IClimber() = default;

    virtual bool Climbing() const = 0;
    virtual void Climb() = 0;
    virtual void EndClimb() = 0;
};

}  // namespace Zundrel::Game::Player
