#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/life/KillableEnemy.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// The death and return sequences of a hit enemy. Callers pass the enemy's own parts, so one manager can
// serve any enemy; the facade passed is also the enemy's IDeactivatable. A part destroyed during a wait is
// skipped from then on.
class EnemyDeathManager : public Engine::Component {
public:
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyDeathManager::timeAdapter);
    }

    // The AI off and the walk stopped; with a ragdoll, after secondsToWaitBeforeRagdoll (none when 0 or
    // less) the animator goes off and the body falls. Ends when the dead time is over or cut short.
    Engine::Task<> Die(float secondsToWaitBeforeRagdoll, bool ragdol, float diedTime,
                       IEnemyAnimator* enemyAnimator, KillableEnemy* killable, EnemyDisabler* enemyDisabler);
    // Brings a dead enemy back and lets it walk and think again; nothing for a living enemy or while a
    // temporary disable holds its facade.
    Engine::Task<> BackFromDeath(bool playWalk, bool wasRagdoll, IEnemyAnimator* enemyAnimator,
                                 KillableEnemy* killable, EnemyDisabler* enemyDisabler);
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
