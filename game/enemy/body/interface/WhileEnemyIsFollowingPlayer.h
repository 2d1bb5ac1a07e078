#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::IA::Enemy {

// Base of the components that act while any enemy of the level chases the player. Its area watches the
// enemies (from Start) and calls the two hooks; derived components that override Start call this one.
class WhileEnemyIsFollowingPlayer : public Engine::Component {
public:
    // An enemy stopped following, was killed or was temporarily disabled.
    virtual void DoOnEndFollowing() = 0;
    // An enemy started following (or a temporarily disabled one came back).
    virtual void DoOnStartFollowing() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
