/*
 * Carries out the shots that the base gun has already allowed and aimed. One kind launches a
 * bullet from a template towards the hit point, a variant of it picks its ammunition by difficulty
 * before the base start-up loads it, and the short-range kind opens a trigger collider for the
 * shot interval instead of using the hit point. The short-range shot outlives the call that began
 * it: a coroutine closes the trigger later, and a flag shared by the two turns away further shots
 * until then.
 */
#include "game/interaction/weapons/GunKinds.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Game::Interaction::Weapons {

// The template is stored before the recharge runs, so whatever reacts to the new load already
// finds the matching bullet. The one-argument call reaches the base gun's version through the
// using-declaration in the class.
void ProjectilGun::Recharge(std::shared_ptr<const Engine::Template> prefab, int amount) {
    bulletPrefab = std::move(prefab);
    Recharge(amount);
}

void ProjectilGun::DoShoot(const Engine::RaycastHit& hit) {
    if (bulletPrefab == nullptr || factory == nullptr || !shootPoint) {
        Engine::Log::Error("ProjectilGun " + gameObject().name +
                           ": no bullet template or shoot point to shoot");
        return;
    }
    const Engine::Vector3 from = shootPoint->transform().position();
    Engine::SceneObject& bullet = factory->InstantiateTemplate(*bulletPrefab);
    bullet.transform().SetPosition(from);
    const Engine::Vector3 towards = hit.point - from;
    // The length normalises the direction, so distance does not change the launch: from (0,1,0) to
    // (0,1,10) the length is 10, the direction (0,0,1) and the impulse, at the default force of
    // 30, (0,0,30). A zero length has no direction and would divide by zero, hence the test below.
    const float length = glm::length(towards);
    auto* body = bullet.GetComponent<Engine::Rigidbody>();
    if (body == nullptr || !(length > 0.0f)) {
        return;
    }
    // Continuous detection is chosen before the push, because a fast bullet could otherwise pass
    // through thin colliders between two physics steps.
    body->collisionDetectionMode = Engine::CollisionDetectionMode::ContinuousDynamic;
    body->AddForce(towards / length * shootForce, Engine::ForceMode::Impulse);
}

void DifficultyModeAmmoGun::Start() {
    if (settings != nullptr) {
        // Negative means that no mode matched, which leaves the configured amounts alone; zero is
        // a valid load. On Hard with the defaults, both the start load and the full load become
        // 15.
        int ammo = -1;
        switch (settings->DifficultyMode()) {
            case Zundrel::Data::DifficultyMode::Ghost:
                ammo = ghostAmmo;
                break;
            case Zundrel::Data::DifficultyMode::Easy:
                ammo = easyAmmo;
                break;
            case Zundrel::Data::DifficultyMode::Medium:
                ammo = mediumAmmo;
                break;
            case Zundrel::Data::DifficultyMode::Hard:
                ammo = hardAmmo;
                break;
        }
        if (ammo >= 0) {
            bulletStartAmount = ammo;
            rechargeBulletAmount = ammo;
        }
    }
    // Must come last: the base start-up loads bulletStartAmount, so a later change would miss the
    // first load.
    ProjectilGun::Start();
}

void ShortRangeGun::Awake() {
    Gun::Awake();
    if (shootRangeTrigger) {
        shootRangeTrigger->SetEnabled(false);
    }
}

void ShortRangeGun::DoShoot(const Engine::RaycastHit&) {
    if (shooting_ || !shootRangeTrigger) {
        return;
    }
    shooting_ = true;
    // The layer is set while the collider is still off, so the trigger is never open on its
    // previous layer.
    shootRangeTrigger->gameObject().SetLayer(shootLayerValue);
    shootRangeTrigger->SetEnabled(true);
    CloseTriggerAfterShot().Forget();
}

// Waits for the same interval that spaces the shots, then closes the trigger and lets DoShoot
// accept again. The collider is tested a second time because the reference may have changed during
// the wait.
Engine::Task<> ShortRangeGun::CloseTriggerAfterShot() {
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(timeBetweenBullets));
    }
    if (shootRangeTrigger) {
        shootRangeTrigger->SetEnabled(false);
    }
    shooting_ = false;
}

}  // namespace Zundrel::Game::Interaction::Weapons
