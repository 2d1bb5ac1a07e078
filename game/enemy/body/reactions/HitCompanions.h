#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/enemy/body/reactions/HitReactions.h"
#include "game/world/interface/IHittableByProjectil.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Base of the reactions to a deadly hit with ragdoll (the hitter raises it with the dead time).
class OnEnemyTempHitConsequence : public Engine::Component {
public:
    Engine::Ref<EnemyHitter> enemyHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyHitter", &OnEnemyTempHitConsequence::enemyHitter);
    }

    void Start() override;
    void OnDestroy() override;
    virtual void DoOnEnemyTempHit(float time) = 0;

private:
    Engine::Ref<EnemyHitter> bound_;
};

// Tells the player how long the enemy stays down; no distance or life test.
class ShowMessageOnEnemyTempHit : public OnEnemyTempHitConsequence {
public:
    // A localisation key; "{0}" takes the seconds.
    std::string message;
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

    template <class F>
    static void DeclareFields(F& f) {
        OnEnemyTempHitConsequence::DeclareFields(f);
        f.Field("message", &ShowMessageOnEnemyTempHit::message);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowMessageOnEnemyTempHit::canvasRoot);
        f.Inject(&ShowMessageOnEnemyTempHit::localizationService);
        f.Inject(&ShowMessageOnEnemyTempHit::ctProvider);
    }

    void DoOnEnemyTempHit(float time) override;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// A sound where the enemy is when a thrown item hits it, if it lives.
class PlaySoundOnGetHitByItem : public Engine::Component {
public:
    Engine::Ref<HittableByItem> hittable;
    Engine::Ref<KillableEnemy> killable;
    std::string audioName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hittable", &PlaySoundOnGetHitByItem::hittable);
        f.Field("killable", &PlaySoundOnGetHitByItem::killable);
        f.Field("audioName", &PlaySoundOnGetHitByItem::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnGetHitByItem::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;
    void PlaySound();

private:
    Engine::Ref<HittableByItem> bound_;
};

// A sound where the enemy is when a projectile hits it, if it lives.
class PlaySoundOnGetHitByProjectil : public Engine::Component {
public:
    Engine::Ref<KillableEnemy> killable;
    std::string audioName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killable", &PlaySoundOnGetHitByProjectil::killable);
        f.Field("audioName", &PlaySoundOnGetHitByProjectil::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnGetHitByProjectil::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;
    void PlaySound();

private:
    Engine::InterfaceRef<IHittableByProjectil> hittable_;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
