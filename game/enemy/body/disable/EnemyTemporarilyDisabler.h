#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyTemporarilyDisabler.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Takes an enemy out of play for a while, alive: the AI and walking stop for the disable time (a cutscene
// beginning meanwhile replaces the time left by its duration), then the enemy walks and thinks again.
class EnemyTemporarilyDisabler : public Engine::Component, public IEnemyTemporarilyDisabler {
public:
    // The object carrying the enemy's animator facade.
    Engine::Ref<Engine::SceneObject> enemyAnimatorAbility;
    Engine::Ref<EnemyDisabler> enemyDisabler;
    Engine::Ref<KillableEnemy> killableEnemy;
    float disableTime = 30.0f;

    Player::IPlayer* player = nullptr;                       // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;              // injected
    IGameRestarter* gameRestarter = nullptr;                 // injected
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyAnimatorAbility", &EnemyTemporarilyDisabler::enemyAnimatorAbility);
        f.Field("enemyDisabler", &EnemyTemporarilyDisabler::enemyDisabler);
        f.Field("killableEnemy", &EnemyTemporarilyDisabler::killableEnemy);
        f.Field("disableTime", &EnemyTemporarilyDisabler::disableTime);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyTemporarilyDisabler::player);
        f.Inject(&EnemyTemporarilyDisabler::timeAdapter);
        f.Inject(&EnemyTemporarilyDisabler::gameRestarter);
        f.Inject(&EnemyTemporarilyDisabler::cutsceneManager);
    }

    // Raised with true when a disable begins and false when it ends.
    Engine::Event<bool>& OnTemporarilyDisabled() override { return onTemporarilyDisabled_; }

    Engine::Task<> DisableTemp(Engine::CancellationToken token);
    Engine::Task<> DisableTemp(float seconds, Engine::CancellationToken token);

private:
    bool PlayerAndEnemyAlive() const;
    bool FacadeDisabled() const;
    void SetFacadeDisabled(bool value);
    // False when the token cut the wait.
    Engine::Task<bool> Wait(int milliseconds, Engine::CancellationToken token);

    Engine::Event<bool> onTemporarilyDisabled_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
