#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/physics/Collision.h"
#include "game/interaction/interface/IWeaponTarget.h"

namespace Zundrel::Game::Interaction::Weapons {

// A projectile that tells the weapon target it strikes (on the struck object or a parent) and goes.
// With activeInRebound off, only its first contact counts.
class Projectil : public Engine::Component {
public:
    bool activeInRebound = true;
    bool rebound = false;  // a contact happened

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("activeInRebound", &Projectil::activeInRebound);
        f.Field("rebound", &Projectil::rebound);
    }

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// A projectile that hits what can be hit by projectiles when it strikes hard enough.
class HitEnemyProjectil : public Engine::Component {
public:
    // The collision impulse must be above this.
    static constexpr float kMinimumImpulse = 2.0f;

    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// A projectile that electrocutes what it strikes.
class ElectrifyEnemyProjectil : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

// Something to shoot at: raises OnGetShot when a projectile reports a hit.
class WeaponTarget : public Engine::Component, public IWeaponTarget {
public:
    Engine::Event<>& OnGetShot() override { return onGetShot_; }
    void GetShot() override;

private:
    Engine::Event<> onGetShot_;
};

}  // namespace Zundrel::Game::Interaction::Weapons
