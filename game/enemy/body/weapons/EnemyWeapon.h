#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/scene/Template.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/interaction/interface/IShootable.h"

namespace Zundrel::Game::Interaction::Weapons {

// An enemy's gun: each shot spawns a bullet at the muzzle and pushes it at the target the enemy sees, then
// the gun rests for its cadence; a shot asked for meanwhile is dropped.
class EnemyWeapon : public Engine::Component, public IShootable {
public:
    // Must carry a rigid body.
    Engine::AssetRef<Engine::Template> bullet;
    float shootForce = 30.0f;
    Engine::Ref<Engine::SceneObject> shootPoint;
    // Seconds between shots.
    float cadence = 1.0f;
    Utils::IZundrelFactory* factory = nullptr;                // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("bullet", &EnemyWeapon::bullet);
        f.Field("shootForce", &EnemyWeapon::shootForce);
        f.Field("shootPoint", &EnemyWeapon::shootPoint);
        f.Field("cadence", &EnemyWeapon::cadence, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyWeapon::factory);
        f.Inject(&EnemyWeapon::timeAdapter);
        f.Inject(&EnemyWeapon::ctProvider);
    }

    void Start() override;

    bool CanShoot() const { return canShoot_; }
    void SetCanShoot(bool value) { canShoot_ = value; }
    int Bullets() const override { return bullets_; }
    void SetBullets(int value) override { bullets_ = value; }
    // One shot, not awaited; it looks at neither the bullets nor CanShoot.
    void Shoot() override;
    // With bullets left, one shot and its cadence: true unless the shot was dropped. Without, false at once.
    Engine::Task<bool> TryShoot();
    Engine::Event<>& OnShoot() override { return onShoot_; }
    bool Shooting() const { return shooting_; }

private:
    Engine::Task<bool> ShootOnce();
    void LaunchBullet();

    bool canShoot_ = true;
    int bullets_ = 1;
    bool shooting_ = false;  // during the cadence after a shot
    Engine::Event<> onShoot_;
    Engine::InterfaceRef<IA::Enemy::IEnemySeeTarget> enemySeeTargetAbility_;
};

}  // namespace Zundrel::Game::Interaction::Weapons
