#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::IA::Enemy {

// The enemy's kill of the player. Declared for the enemies starter; its area adds the operations.
class IEnemyPlayerKiller {
public:
    virtual ~IEnemyPlayerKiller() = default;
    // Raised when the enemy begins killing the player.
    virtual Engine::Event<>& OnKillPlayerBegin() = 0;
    // Raised when the kill has ended and the player is dead.
    virtual Engine::Event<>& OnPlayerIsDead() = 0;
};

// The enemy's catch ability.
class IEnemyPlayerCatcher : public virtual IAbility {
public:
    // Raised with the kill position when the enemy catches its target.
    virtual Engine::Event<Engine::Transform*>& OnCatchTarget() = 0;
    virtual void DisableAbility() = 0;
};

// An enemy's life, temporary death and return. Declared for its callers; its area adds the operations.
class IKillable {
public:
    virtual ~IKillable() = default;
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool value) = 0;
    virtual bool CanBeKilled() const = 0;
    virtual void SetCanBeKilled(bool value) = 0;
    virtual Engine::Event<>& OnBeKilled() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
