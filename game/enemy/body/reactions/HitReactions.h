#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Collision.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/enemy/body/interface/IHittableByExplosion.h"
#include "game/enemy/body/interface/IHittableByItem.h"
#include "game/world/interface/IHittableByProjectil.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// The events and busy flag the projectile reactions share; a hit while one runs ends at once.
class HittableByProjectilBase : public Engine::Component, public IHittableByProjectil {
public:
    bool IsHit() const override { return isHit_; }
    Engine::Event<float>& OnTemporarilyHit() override { return onTemporarilyHit_; }
    Engine::Event<>& OnRestoreFromHit() override { return onRestoreFromHit_; }
    Engine::Event<>& OnHit() override { return onHit_; }
    Engine::Task<> Hit(float time) override;
    using IHittableByProjectil::Hit;

protected:
    // Before the enemy goes down.
    virtual void BeforeHit() {}
    // The hit itself; ends when the enemy is up again.
    virtual Engine::Task<> DoHit(float time) = 0;

private:
    Engine::Event<float> onTemporarilyHit_;
    Engine::Event<> onRestoreFromHit_;
    Engine::Event<> onHit_;
    bool isHit_ = false;
};

// Down at once, or after a hit state, for the hit's time; the catch stops.
class HittableByProjectil : public HittableByProjectilBase {
public:
    // The seconds of Hit().
    float diedTime = 0.0f;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;
    std::string animOnHit;
    bool ragdoll = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("diedTime", &HittableByProjectil::diedTime);
        f.Field("enemyHitter", &HittableByProjectil::enemyHitter);
        f.Field("animOnHit", &HittableByProjectil::animOnHit);
        f.Field("ragdoll", &HittableByProjectil::ragdoll);
    }

    Engine::Task<> Hit() override { return Hit(diedTime); }
    using HittableByProjectilBase::Hit;

protected:
    void BeforeHit() override;
    Engine::Task<> DoHit(float time) override;
};

// Named die and recover states, a minute down by default.
class HittableByProjectilDisableTemp : public HittableByProjectilBase {
public:
    // The seconds of Hit().
    float disableTime = 60.0f;
    float timeToDieOnHit = 0.0f;
    std::string dieState;
    std::string recoverStateName;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;
    bool ragdoll = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("disableTime", &HittableByProjectilDisableTemp::disableTime);
        f.Field("timeToDieOnHit", &HittableByProjectilDisableTemp::timeToDieOnHit);
        f.Field("dieState", &HittableByProjectilDisableTemp::dieState);
        f.Field("recoverStateName", &HittableByProjectilDisableTemp::recoverStateName);
        f.Field("enemyHitter", &HittableByProjectilDisableTemp::enemyHitter);
        f.Field("ragdoll", &HittableByProjectilDisableTemp::ragdoll);
    }

    Engine::Task<> Hit() override { return Hit(disableTime); }
    using HittableByProjectilBase::Hit;

protected:
    Engine::Task<> DoHit(float time) override;
};

// A thrown item striking the enemy faster than 2 m/s stuns it (or, crouching or climbing, throws it down).
class HittableByItem : public Engine::Component, public IHittableByItem {
public:
    static constexpr float kMinimumSpeed = 2.0f;

    std::string animatorParameterToActive;
    // The seconds of a stun.
    float stunTime = 0.0f;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animatorParameterToActive", &HittableByItem::animatorParameterToActive);
        f.Field("stunTime", &HittableByItem::stunTime);
        f.Field("enemyHitter", &HittableByItem::enemyHitter);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override;

    Engine::Task<> GetHitByItem() override { return GetHitByItem(stunTime); }
    // No guard of its own: the collision, its only caller, checks the busy flag.
    Engine::Task<> GetHitByItem(float disableTime) override;
    Engine::Event<>& OnGetHitByItem() override { return onGetHitByItem_; }
    bool Hitted() const { return hitted_; }

private:
    Engine::Event<> onGetHitByItem_;
    bool hitted_ = false;
};

// Blown up for good.
class HittableByExplosion : public Engine::Component, public IHittableByExplosion {
public:
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyHitter", &HittableByExplosion::enemyHitter);
    }

    void HitByExplosion() override;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
