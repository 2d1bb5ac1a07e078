#pragma once

#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The behaviour that searches around where the player was last seen.
class IEnemyLookForPlayerBehaviour : public virtual IEnemyBehaviour {
public:
    // True while the search is on.
    virtual bool LookingForPlayer() const = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
