#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/ParticleEffect.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "game/enemy/body/attacks/EnemyPlayerKiller.h"

// The sounds and particles of an enemy's attacks, bound to its facade or its killer when they start.
namespace Zundrel::Game::IA::Enemy {

// A try to catch the player plays a random sound where the component stands.
class PlaySoundOnTryCatchPlayer : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    Engine::Ref<Abilities::EnemyAnimatorAbility> animator;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnTryCatchPlayer::audioNamesEffect);
        f.Field("animator", &PlaySoundOnTryCatchPlayer::animator);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnTryCatchPlayer::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTryCatchPlayer();

    Engine::Ref<Abilities::EnemyAnimatorAbility> bound_;
};

// A try to catch the player restarts the particles.
class PlayParticleSystemOnTryCatchPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> ps;
    Engine::Ref<Abilities::EnemyAnimatorAbility> animator;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &PlayParticleSystemOnTryCatchPlayer::ps);
        f.Field("animator", &PlayParticleSystemOnTryCatchPlayer::animator);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTryCatchPlayer();

    Engine::Ref<Abilities::EnemyAnimatorAbility> bound_;
};

// The end of a kill plays a 2D sound.
class PlaySoundOnPlayerIsDead : public Engine::Component {
public:
    Engine::Ref<EnemyPlayerKiller> enemyPlayerKiller;
    std::string audioName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyPlayerKiller", &PlaySoundOnPlayerIsDead::enemyPlayerKiller);
        f.Field("audioName", &PlaySoundOnPlayerIsDead::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnPlayerIsDead::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerIsDead();

    Engine::Ref<EnemyPlayerKiller> bound_;
};

}  // namespace Zundrel::Game::IA::Enemy
