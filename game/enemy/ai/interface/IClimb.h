#pragma once

namespace Zundrel::Game::IA::Enemy::Abilities {

// The enemy's climb of ladder links; StartAbility lets it look for a ladder again.
class IClimb {
public:
    virtual ~IClimb() = default;
    virtual void StartAbility() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
