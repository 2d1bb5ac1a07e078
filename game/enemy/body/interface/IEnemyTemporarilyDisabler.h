#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// What the watchers of every enemy hear of its timed disable.
class IEnemyTemporarilyDisabler {
public:
    virtual ~IEnemyTemporarilyDisabler() = default;
    // Raised with true when a disable begins and false when it ends.
    virtual Engine::Event<bool>& OnTemporarilyDisabled() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
