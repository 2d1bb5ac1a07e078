/*
 * Fires an enemy's gun one bullet at a time. Shoot and TryShoot both end in ShootOnce, which
 * launches the bullet, raises the shot event, takes one off the count and waits out the cadence,
 * and a shared flag drops calls that overlap. TryShoot alone looks at the count first, so Shoot
 * can take it below zero.
 */
#include "game/enemy/body/weapons/EnemyWeapon.h"

#include <glm/geometric.hpp>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Game::Interaction::Weapons {

void EnemyWeapon::Start() {
    enemySeeTargetAbility_ = GetComponentInParent<IA::Enemy::IEnemySeeTarget>();
}

void EnemyWeapon::Shoot() {
    ShootOnce().Forget();
}

Engine::Task<bool> EnemyWeapon::TryShoot() {
    if (bullets_ <= 0) {
        co_return false;
    }
    const bool shot = co_await ShootOnce();
    co_return shot;
}

void EnemyWeapon::LaunchBullet() {
    const Engine::SceneObject* muzzle = shootPoint.Get();
    if (bullet == nullptr || factory == nullptr || muzzle == nullptr) {
        Engine::Log::Error("EnemyWeapon " + gameObject().name +
                           ": no bullet template or shoot point to shoot");
        return;
    }
    const Engine::Vector3 from = muzzle->transform().position();
    // With no target in sight the shot follows this constant axis, whichever way the muzzle faces.
    Engine::Vector3 direction = Engine::Math::kForward;
    const IA::Enemy::IEnemySeeTarget* sight = enemySeeTargetAbility_.Get();
    const IA::ITarget* target = sight != nullptr ? sight->CurrentTarget() : nullptr;
    const Engine::Transform* check = target != nullptr ? target->CheckPosition() : nullptr;
    // A zero-length vector can't be normalized, so a target exactly on the muzzle keeps the
    // default direction. From (0, 1, 0) to (0, 1, 10) the result is (0, 0, 1).
    if (check != nullptr && glm::length(check->position() - from) > 0.0f) {
        direction = glm::normalize(check->position() - from);
    }
    Engine::SceneObject& shot = factory->InstantiateTemplate(*bullet);
    shot.transform().SetPositionAndRotation(from, Engine::Math::LookRotation(direction));
    if (auto* body = shot.GetComponent<Engine::Rigidbody>()) {
        body->collisionDetectionMode = Engine::CollisionDetectionMode::ContinuousDynamic;
        body->AddForce(direction * shootForce, Engine::ForceMode::Impulse);
    }
}

Engine::Task<bool> EnemyWeapon::ShootOnce() {
    if (shooting_) {
        co_return false;
    }
    // Set before the launch and the event, so a listener that calls Shoot from OnShoot is dropped
    // instead of recursing.
    shooting_ = true;
    Engine::Log::Info("SHOOT");
    LaunchBullet();
    onShoot_.Invoke();
    --bullets_;
    if (timeAdapter != nullptr) {
        Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
        // A span wait ends early on cancellation and goes on: the gun is free again either way.
        co_await timeAdapter->Delay(Utils::TimeSpan(cadence), std::move(token));
    }
    shooting_ = false;
    co_return true;
}

}  // namespace Zundrel::Game::Interaction::Weapons
