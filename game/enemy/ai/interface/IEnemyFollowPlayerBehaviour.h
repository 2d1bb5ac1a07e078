#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// An enemy's chase of the player. Declared for its callers; its area adds the behaviour contract.
class IEnemyFollowPlayerBehaviour {
public:
    virtual ~IEnemyFollowPlayerBehaviour() = default;
    virtual Engine::Event<>& OnSeePlayerReaction() = 0;
    virtual Engine::Event<>& OnStartFollowingPlayer() = 0;
    virtual Engine::Event<>& OnStopFollowingPlayer() = 0;
    // Whether it is chasing the player now.
    virtual bool FollowingPlayer() const = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
