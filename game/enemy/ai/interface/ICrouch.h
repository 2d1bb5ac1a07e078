#pragma once

namespace Zundrel::Game::IA::Enemy::Abilities {

// The crouch of an enemy under low places; StartAbility resets it at each start of the AI.
class ICrouch {
public:
    virtual ~ICrouch() = default;
    virtual void StartAbility() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
