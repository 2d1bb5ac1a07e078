#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Engine {
class Transform;
}
namespace Zundrel::Game::IA {
class ITarget;
}
namespace Zundrel::Game::IA::Enemy::Abilities {
class IEnemyAnimator;
}

namespace Zundrel::Game::IA::Enemy {

// The enemy's kill of the player.
class IEnemyPlayerKiller {
public:
    virtual ~IEnemyPlayerKiller() = default;
    // Raised when the enemy begins killing the player.
    virtual Engine::Event<>& OnKillPlayerBegin() = 0;
    // Raised when the kill has ended and the player is dead.
    virtual Engine::Event<>& OnPlayerIsDead() = 0;
    virtual ITarget* LastTargetKilled() const = 0;
    // Plays the attack from the enemy's eyes (originPosition) and ends the player's day.
    virtual Engine::Task<> Kill(Abilities::IEnemyAnimator* animator, Engine::Vector3 originPosition,
                                Engine::CancellationToken ct) = 0;
};

// An enemy's attack that knocks the player down for a moment instead of killing him.
class IEnemyPlayerStuner {
public:
    virtual ~IEnemyPlayerStuner() = default;
    virtual Engine::Event<>& OnStun() = 0;
    virtual Engine::Task<> StunPlayer(Engine::Transform* transformToStunPlayer,
                                      Engine::CancellationToken ct) = 0;
};

// The stun a charging enemy's ram deals; the orchestrator sends the enemy back to patrol on it.
class IEnemyTacklePlayer : public IEnemyPlayerStuner {};

// A charging enemy's ram attack.
class IEnemyTackleAttack : public virtual IAbility {
public:
    virtual Engine::Event<>& OnTackle() = 0;
    virtual Engine::Event<>& OnEndTackle() = 0;
    virtual void DisableAbility() = 0;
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
    // Raised when the enemy comes back to life.
    virtual Engine::Event<>& OnResurrect() = 0;
    // Keeps the token that ends the death waits; called at every start of the AI.
    virtual void Init(Engine::CancellationToken cancellationToken) = 0;

    // Raised with the dead time in seconds when a temporary death begins.
    virtual Engine::Event<float>& OnBeTemporarilyKilled() = 0;
    virtual Engine::Event<>& OnActiveRagdoll() = 0;
    virtual Engine::Event<>& OnRestoreRagdoll() = 0;
    // Temporary death: the task ends when the dead time is over or cut short; the enemy stays dead.
    virtual Engine::Task<> Die(bool activeRagdoll, float diedTime) = 0;
    // Permanent death: only a new Init or BackFromDead brings the enemy back.
    virtual void Die(bool activeRagdoll) = 0;
    // Brings a dead enemy back to life; nothing for a living one.
    virtual Engine::Task<> BackFromDead(bool ragdoll) = 0;
    // Cuts a pending death short; the killable enemy overrides it, bodies without a death wait have none.
    virtual void CancelDie() {}
};

}  // namespace Zundrel::Game::IA::Enemy
