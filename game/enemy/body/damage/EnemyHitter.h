#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/body/damage/EnemyDeathManager.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Where every blow to an enemy ends: a hit or death state, the AI off, a time dead (or fallen as a
// ragdoll), then the recovery and the return to walking. The hit reactions choose the variant and the
// times. A hit needs the enemy and the player alive; otherwise it does nothing.
class EnemyHitter : public Engine::Component {
public:
    // The object carrying the enemy's animator facade.
    Engine::Ref<Engine::SceneObject> enemyAnimatorAbility;
    Engine::Ref<EnemyDisabler> enemyDisabler;
    Engine::Ref<KillableEnemy> killableEnemy;
    Engine::Ref<EnemyDeathManager> enemyDeath;
    Engine::AssetRef<Engine::AnimationClip> killedClip;
    float secondsToWaitBeforeRagdoll = 2.0f;
    float recoverAnimationTime = 3.0f;

    Player::IPlayer* player = nullptr;                        // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyAnimatorAbility", &EnemyHitter::enemyAnimatorAbility);
        f.Field("enemyDisabler", &EnemyHitter::enemyDisabler);
        f.Field("killableEnemy", &EnemyHitter::killableEnemy);
        f.Field("enemyDeath", &EnemyHitter::enemyDeath);
        f.Field("killedClip", &EnemyHitter::killedClip);
        f.Field("secondsToWaitBeforeRagdoll", &EnemyHitter::secondsToWaitBeforeRagdoll);
        f.Field("recoverAnimationTime", &EnemyHitter::recoverAnimationTime);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyHitter::player);
        f.Inject(&EnemyHitter::timeAdapter);
        f.Inject(&EnemyHitter::ctProvider);
    }

    // Raised with the dead time when a hit will throw the enemy into its ragdoll.
    Engine::Event<float>& OnDeadlyHit() { return onDeadlyHit_; }

    // Blown up: dead for good at once.
    virtual void HitExplode();
    // The dead clip's state, dead for diedTime, then the recovery clip.
    virtual Engine::Task<> GetDeadlyHit(const Engine::AnimationClip* clipDead,
                                        const Engine::AnimationClip* clipRecover, bool ragdol,
                                        float diedTime);
    virtual Engine::Task<> GetDeadlyHit(std::string deadAnimatorStateName,
                                        const Engine::AnimationClip* clipRecover, bool ragdol,
                                        float diedTime);
    // timeToDieOnHit -1: the hit state's length (no wait without a hit state).
    virtual Engine::Task<> GetDeadlyHit(std::string hitAnimatorState, std::string recoverStateName,
                                        bool ragdol, float diedTime, float timeToDieOnHit);
    virtual Engine::Task<> GetDeadlyHit(bool ragdol, std::string animOnHit, float diedTime);
    // An animator bool on while the enemy is down.
    virtual Engine::Task<> GetDeadlyHit(std::string animatorParameter, bool ragdol, float diedTime);
    // Stunned, alive: the facade disabled and the bool on for diedTime, then 3 s more.
    virtual Engine::Task<> GetHit(std::string animatorParameter, bool ragdoll, float diedTime);

protected:
    bool EnemyAndPlayerAlive() const;
    bool PlayerAlive() const;
    IEnemyAnimator* Facade() const;
    Engine::Animator* Animator() const;
    void RaiseDeadlyHit(bool ragdol, float diedTime);
    Engine::Task<> Die(float secondsBeforeRagdoll, bool ragdol, float diedTime);
    Engine::Task<> Return(bool playWalk, bool wasRagdoll);
    // Plays a state from where it stands, without a fade, and answers its length.
    float PlayAtOnce(const std::string& state);
    float CurrentStateLength() const;

private:
    Engine::Event<float> onDeadlyHit_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
