#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/flow/interface/IGameProgressService.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// A minion that falls asleep every timeBetweenSleep seconds of game time for sleepTime seconds. The count
// runs while its AI is on, and starts again when the AI comes back, at each new life of the player and
// whenever the component is enabled.
class MinionNarcolepsyBehaviour : public Engine::Component {
public:
    static constexpr float kFallAsleepFade = 0.1f;

    // Its name is the animator state of falling asleep.
    Engine::AssetRef<Engine::AnimationClip> narcolepsyClip;
    float sleepTime = 30.0f;
    float timeBetweenSleep = 60.0f;
    // The object carrying the enemy's animator facade.
    Engine::Ref<Engine::SceneObject> enemyAnimatorAbility;
    Engine::Ref<Abilities::EnemyDisabler> enemyDisabler;
    Engine::Ref<Abilities::EnemyTemporarilyDisabler> enemyTemporarilyDisabler;
    Data::Progression::IGameProgressService* gameProgress = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;          // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("narcolepsyClip", &MinionNarcolepsyBehaviour::narcolepsyClip);
        f.Field("sleepTime", &MinionNarcolepsyBehaviour::sleepTime);
        f.Field("timeBetweenSleep", &MinionNarcolepsyBehaviour::timeBetweenSleep);
        f.Field("enemyAnimatorAbility", &MinionNarcolepsyBehaviour::enemyAnimatorAbility);
        f.Field("enemyDisabler", &MinionNarcolepsyBehaviour::enemyDisabler);
        f.Field("enemyTemporarilyDisabler", &MinionNarcolepsyBehaviour::enemyTemporarilyDisabler);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MinionNarcolepsyBehaviour::gameProgress);
        f.Inject(&MinionNarcolepsyBehaviour::ctProvider);
    }

    void Start() override;
    void OnEnable() override { StartNarcolepsy(); }
    void Update() override;
    void OnDestroy() override;

    void StartNarcolepsy();
    void StopNarcolepsy() { narcolepsy_ = false; }

    bool Narcolepsy() const { return narcolepsy_; }
    float NextSleepTime() const { return nextSleepTime_; }

private:
    void FallAsleep();

    Engine::Ref<Abilities::EnemyDisabler> boundDisabler_;
    Engine::InterfaceRef<Data::Progression::IGameProgressService> boundProgress_;
    bool narcolepsy_ = false;
    float nextSleepTime_ = 0.0f;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
