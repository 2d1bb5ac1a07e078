#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {
class ITrappable;
}

namespace Zundrel::Game::Interaction::Weapons {

// A trap that trappable enemies fall into.
class ITrap {
public:
    virtual ~ITrap() = default;
    // Raised when the trap springs, with the trappable that sprang it (null when forced).
    virtual Engine::Event<IA::Enemy::HitEnemy::ITrappable*>& OnTrappableEnter() = 0;
    virtual Engine::Event<>& OnPlayerEnter() = 0;
    virtual Engine::Event<>& OnPlayerExit() = 0;
    // Springs the trap without a trappable.
    virtual void ForceTrap() = 0;
};

}  // namespace Zundrel::Game::Interaction::Weapons
