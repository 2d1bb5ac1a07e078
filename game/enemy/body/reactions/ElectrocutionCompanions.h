#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/disable/EnemyTemporarilyDisabler.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/world/interface/IElectrocutable.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::IA::Enemy {

// An electric field around an enemy, live from its first catch attempt until its AI goes off: whatever
// electrocutable walks in is electrocuted.
class ElectrocuteNearOnTryCatch : public Engine::Component {
public:
    // The object carrying the enemy's animator facade.
    Engine::Ref<Engine::SceneObject> animator;
    Engine::Ref<Abilities::EnemyDisabler> enemyDisabler;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &ElectrocuteNearOnTryCatch::animator);
        f.Field("enemyDisabler", &ElectrocuteNearOnTryCatch::enemyDisabler);
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void SwitchOn();
    void SwitchOff();

    Engine::Ref<Engine::Collider> col_;
    Engine::InterfaceRef<Abilities::IEnemyAnimator> facade_;
    Engine::Ref<Abilities::EnemyDisabler> disabler_;
};

// A sound, by chance, when the enemy it sits on (or under) is electrocuted.
class PlaySoundOnElectrocute : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float probabilityToPlay = 0.5f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnElectrocute::audioNamesEffect);
        f.Field("probabilityToPlay", &PlaySoundOnElectrocute::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnElectrocute::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

    // The enemy's own sounds stop first.
    void OnElectrocuted();
    void OnElectrocuted(float seconds);

private:
    void Play(bool stopOthers);

    Engine::InterfaceRef<Environment::IElectrocutable> electrocutable_;
};

// Tells the player how long the electrocuted enemy stays down.
class ShowMessageOnTemporarilyElectrocute : public Engine::Component {
public:
    // A localisation key; "{0}" takes the seconds.
    std::string message;
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("message", &ShowMessageOnTemporarilyElectrocute::message);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowMessageOnTemporarilyElectrocute::canvasRoot);
        f.Inject(&ShowMessageOnTemporarilyElectrocute::localizationService);
        f.Inject(&ShowMessageOnTemporarilyElectrocute::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;
    void OnEnemyTemporarilyKilled(float time);

private:
    Engine::InterfaceRef<Environment::IElectrocutable> electrocutableEnemy_;
};

// A sound every few seconds of game time while the enemy is temporarily disabled.
class PlaySoundWhileTemporarilyDisable : public Engine::Component {
public:
    std::string audioNameEffect;
    float secondsBetweenSounds = 5.0f;
    Engine::Ref<Abilities::EnemyTemporarilyDisabler> disabler;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNameEffect", &PlaySoundWhileTemporarilyDisable::audioNameEffect);
        f.Field("secondsBetweenSounds", &PlaySoundWhileTemporarilyDisable::secondsBetweenSounds);
        f.Field("disabler", &PlaySoundWhileTemporarilyDisable::disabler);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundWhileTemporarilyDisable::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void StartPlayingSound(bool disabled) { canPlay_ = disabled; }

private:
    Engine::Ref<Abilities::EnemyTemporarilyDisabler> bound_;
    bool canPlay_ = false;
    float timeCount_ = 0.0f;
};

// A particle effect for as long as the enemy is temporarily disabled.
class PlayParticleSystemWhileTemporarilyDisable : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> ps;
    Engine::Ref<Abilities::EnemyTemporarilyDisabler> disabler;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &PlayParticleSystemWhileTemporarilyDisable::ps);
        f.Field("disabler", &PlayParticleSystemWhileTemporarilyDisable::disabler);
    }

    void Start() override;
    void OnDestroy() override;
    void StartPlayingParticleSystem(bool disabled);

private:
    Engine::Ref<Abilities::EnemyTemporarilyDisabler> bound_;
};

}  // namespace Zundrel::Game::IA::Enemy
