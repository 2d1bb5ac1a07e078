#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy {

class EnemyPlayerKiller;

// Plays the enemy's attack on the caught target and waits its length; for the player it also takes the
// controls away and starts the jump scare.
class EnemyPlayerHitter : public Engine::Component {
public:
    // The object carrying the enemy's animator facade.
    Engine::Ref<Engine::SceneObject> enemyAnimatorAbility;

    Player::IPlayer* player = nullptr;                                         // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyAnimatorAbility", &EnemyPlayerHitter::enemyAnimatorAbility);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyPlayerHitter::player);
        f.InjectOptional(&EnemyPlayerHitter::gameInputControllerManager);
        f.Inject(&EnemyPlayerHitter::timeAdapter);
    }

    void Start() override;

    // The attack and its wait; the position takes no part.
    Engine::Task<> KillPlayer(Engine::Vector3 enemyPosition, Engine::CancellationToken token);
    // Whether the target is the player's own.
    bool IsPlayerTarget(const ITarget* target) const;

protected:
    // Chooses the attack state by the enemy's and the player's pose.
    virtual void PlayAttackAnimation();
    Abilities::IEnemyAnimator* Facade() const;
    Engine::Animator* AnimatorOf() const;

private:
    Engine::InterfaceRef<IEnemyPlayerKiller> killer_;
};

// A hitter whose attack is always the state named after its clip.
class EnemyPlayerHitterWithClip : public EnemyPlayerHitter {
public:
    Engine::AssetRef<Engine::AnimationClip> clip;

    template <class F>
    static void DeclareFields(F& f) {
        EnemyPlayerHitter::DeclareFields(f);
        f.Field("clip", &EnemyPlayerHitterWithClip::clip);
    }

protected:
    void PlayAttackAnimation() override;
};

// The kill sequence: OnKillPlayerBegin, the hitter's attack, OnPlayerIsDead (both for the player only).
class EnemyPlayerKiller : public Engine::Component, public IEnemyPlayerKiller {
public:
    Engine::Ref<EnemyPlayerHitter> enemyPlayerHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyPlayerHitter", &EnemyPlayerKiller::enemyPlayerHitter);
    }

    void Awake() override;

    Engine::Event<>& OnKillPlayerBegin() override { return onKillPlayerBegin_; }
    Engine::Event<>& OnPlayerIsDead() override { return onPlayerIsDead_; }
    ITarget* LastTargetKilled() const override { return lastTargetKilled_.Get(); }
    // The animator argument takes no part.
    Engine::Task<> Kill(Abilities::IEnemyAnimator* animator, Engine::Vector3 originPosition,
                        Engine::CancellationToken ct) override;

private:
    void TraceKill(const char* step) const;

    Engine::Event<> onKillPlayerBegin_;
    Engine::Event<> onPlayerIsDead_;
    IEnemySeeTarget* seeTarget_ = nullptr;
    Engine::InterfaceRef<ITarget> lastTargetKilled_;
};

// Knocks the player down for a moment instead of killing him, then takes the enemy out of play a while.
class EnemyPlayerStuner : public Engine::Component, public IEnemyPlayerStuner {
public:
    Engine::Ref<Engine::SceneObject> enemyAnimatorAbility;
    Engine::Ref<KillableEnemy> killableEnemy;
    Engine::Ref<Abilities::EnemyTemporarilyDisabler> enemyTemporarilyDisabler;
    bool temporarilyDisableEnemyOnStun = true;

    Player::IPlayer* player = nullptr;           // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    // The player is stunned only closer than this to the stun point after the wind-up.
    static constexpr float kStunDistance = 2.8f;
    static constexpr int kWindUpMilliseconds = 350;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyAnimatorAbility", &EnemyPlayerStuner::enemyAnimatorAbility);
        f.Field("killableEnemy", &EnemyPlayerStuner::killableEnemy);
        f.Field("enemyTemporarilyDisabler", &EnemyPlayerStuner::enemyTemporarilyDisabler);
        f.Field("temporarilyDisableEnemyOnStun", &EnemyPlayerStuner::temporarilyDisableEnemyOnStun);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyPlayerStuner::player);
        f.Inject(&EnemyPlayerStuner::timeAdapter);
    }

    Engine::Event<>& OnStun() override { return onStun_; }
    Engine::Task<> StunPlayer(Engine::Transform* transformToStunPlayer,
                              Engine::CancellationToken ct) override;
    bool StuningPlayer() const { return stuningPlayer_; }

private:
    void EndStun(Abilities::IEnemyAnimator* facade);

    Engine::Event<> onStun_;
    bool stuningPlayer_ = false;
};

// A hunted character that an enemy catches stops walking and plays a state.
class StopAndAnimationOnAITargetBehaviourBeCatched : public Engine::Component {
public:
    // The object carrying the character's target.
    Engine::Ref<Engine::SceneObject> aiTargetBehaviour;
    Engine::Ref<Engine::SceneObject> enemyAnimator;
    std::string animatorStateName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("aiTargetBehaviour", &StopAndAnimationOnAITargetBehaviourBeCatched::aiTargetBehaviour);
        f.Field("enemyAnimator", &StopAndAnimationOnAITargetBehaviourBeCatched::enemyAnimator);
        f.Field("animatorStateName", &StopAndAnimationOnAITargetBehaviourBeCatched::animatorStateName);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBeCatched();

    Engine::InterfaceRef<ITarget> target_;
};

// The facade's catch animation: the attack state by the enemy's pose, at once (the same steps for a facade
// that is not the animator ability).
void PlayCatchAnimation(Abilities::IEnemyAnimator& facade);

}  // namespace Zundrel::Game::IA::Enemy
