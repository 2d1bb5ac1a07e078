#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ISettings.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/interface/IEnemyDroppableWeapon.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/interaction/interface/IShootable.h"
#include "game/interaction/interface/IWeaponTarget.h"
#include "game/puzzles/interface/BoardSquare.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Interaction::Weapons {

using Environment::Noise::NoiseIntensity;

// The base of the reactions to a shot striking the weapon target on their object.
class OnGetShotReaction : public Engine::Component {
public:
    // Finds the target on its object and follows it.
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnGetShot() = 0;

private:
    Engine::InterfaceRef<IWeaponTarget> target_;
    Engine::EventHandle handle_;
};

// Each shot shows one of the listed objects, chosen at random, and hides the others.
class ActiveObjectOnGetShot : public OnGetShotReaction {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToActive", &ActiveObjectOnGetShot::objectsToActive);
    }

protected:
    void DoOnGetShot() override;
};

// A shot plays a sound at the target and makes noise there (once only, when told).
class PlaySoundOnGetShot : public OnGetShotReaction {
public:
    std::string audioName;
    bool playOnce = false;
    NoiseIntensity noiseIntensity = NoiseIntensity::Silence;
    bool played = false;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnGetShot::audioName);
        f.Field("playOnce", &PlaySoundOnGetShot::playOnce);
        f.Field("noiseIntensity", &PlaySoundOnGetShot::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnGetShot::audioProvider);
        f.Inject(&PlaySoundOnGetShot::noiseManager);
    }

protected:
    void DoOnGetShot() override;
};

// A shot checks a square of the target board.
class CheckSquareOnGetShot : public OnGetShotReaction {
public:
    Engine::Ref<Puzzles::Board::BoardSquare> boardSquare;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("boardSquare", &CheckSquareOnGetShot::boardSquare);
    }

protected:
    void DoOnGetShot() override;
};

// The base of the reactions to the shots of the weapon (the player's gun or the enemy's) on their object.
class OnShoot : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void OnShootShootable() = 0;

private:
    Engine::InterfaceRef<IShootable> gun_;
    Engine::EventHandle handle_;
};

class PlaySoundOnShoot : public OnShoot {
public:
    std::string shootAudioName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shootAudioName", &PlaySoundOnShoot::shootAudioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnShoot::audioProvider);
    }

protected:
    void OnShootShootable() override;
};

// Restarts its particle system on each shot.
class PlayParticleSystemOnShoot : public OnShoot {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &PlayParticleSystemOnShoot::ps);
    }

protected:
    void OnShootShootable() override;
};

class DoNoiseOnShoot : public OnShoot {
public:
    NoiseIntensity noiseIntensity = NoiseIntensity::Silence;
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("noiseIntensity", &DoNoiseOnShoot::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoNoiseOnShoot::noiseManager);
    }

protected:
    void OnShootShootable() override;
};

// One device vibration per shot while the vibration setting is on.
class VibrateOnShoot : public OnShoot {
public:
    Zundrel::Data::ISettings* settings = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VibrateOnShoot::settings);
    }

protected:
    void OnShootShootable() override;
};

// The base of what happens to the enemies' weapons when a new day starts.
class OnStartNewDayConsequence : public Engine::Component {
public:
    Zundrel::Data::Progression::IGameProgressService* gameProgressService = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&OnStartNewDayConsequence::gameProgressService);
    }

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnStartNewDay() = 0;

private:
    Engine::EventHandle handle_;
    bool subscribed_ = false;
};

// A new day gives the enemy its shotgun back and, when told, reloads it.
class ShotGunManagerTakeWeaponOnStartNewDay : public OnStartNewDayConsequence {
public:
    Engine::Ref<IA::Enemy::IShotGunManager> shotGunManager;
    // The object carrying the enemy's weapon.
    Engine::Ref<Engine::SceneObject> enemyWeapon;
    int bulletsAmount = 1;
    bool reload = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shotGunManager", &ShotGunManagerTakeWeaponOnStartNewDay::shotGunManager);
        f.Field("enemyWeapon", &ShotGunManagerTakeWeaponOnStartNewDay::enemyWeapon);
        f.Field("bulletsAmount", &ShotGunManagerTakeWeaponOnStartNewDay::bulletsAmount);
        f.Field("reload", &ShotGunManagerTakeWeaponOnStartNewDay::reload);
    }

protected:
    void DoOnStartNewDay() override;
};

// A new day reloads the enemy's weapon.
class WeaponReloaderOnStartNewDay : public OnStartNewDayConsequence {
public:
    Engine::Ref<Engine::SceneObject> enemyWeapon;
    int bulletsAmount = 1;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyWeapon", &WeaponReloaderOnStartNewDay::enemyWeapon);
        f.Field("bulletsAmount", &WeaponReloaderOnStartNewDay::bulletsAmount);
    }

protected:
    void DoOnStartNewDay() override;
};

}  // namespace Zundrel::Game::Interaction::Weapons
