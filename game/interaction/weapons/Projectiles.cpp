/*
 * Turns physics contacts into effects on whatever was struck. Each projectile looks for an
 * interface on the struck collider's object or its parents and calls it, so a collider on a child
 * part still counts as its owner. A weapon target passes the hit on through its event, which is
 * where the reactions to a shot attach.
 */
#include "game/interaction/weapons/Projectiles.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/trace/Trace.h"
#include "game/world/interface/IElectrocutable.h"
#include "game/world/interface/IHittableByProjectil.h"

namespace Zundrel::Game::Interaction::Weapons {

namespace {

// The struck object is the collider's own, not its body's.
template <class T>
T* OnStruckOrParents(const Engine::Collision& collision) {
    if (collision.collider == nullptr) {
        return nullptr;
    }
    return collision.collider->gameObject().GetComponentInParent<T>();
}

}  // namespace

void Projectil::OnCollisionEnter(const Engine::Collision& collision) {
    // The flag is set by any contact, not just by a target. With activeInRebound off, a bullet
    // that touches a wall and then a target does nothing to the target; with it on, the bullet
    // keeps going until it meets one.
    if (!activeInRebound && rebound) {
        return;
    }
    rebound = true;
    if (auto* target = OnStruckOrParents<IWeaponTarget>(collision)) {
        target->GetShot();
        world().Destroy(gameObject());
    }
}

void WeaponTarget::GetShot() {
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("weapons", "TargetHit", {{"target", gameObject().name}});
    }
    onGetShot_.Invoke();
}

void HitEnemyProjectil::OnCollisionEnter(const Engine::Collision& collision) {
    auto* hittable = OnStruckOrParents<IA::Enemy::HitEnemy::IHittableByProjectil>(collision);
    // The comparison is strict and uses the impulse's magnitude: (0,2,0) has length 2 and is
    // ignored, while (0,2,1), about 2.24, hits.
    if (hittable != nullptr && glm::length(collision.impulse) > kMinimumImpulse) {
        hittable->Hit().Forget();
    }
}

// Unlike the hit above there is no minimum impulse, so even a light touch electrocutes.
void ElectrifyEnemyProjectil::OnCollisionEnter(const Engine::Collision& collision) {
    if (auto* electrocutable = OnStruckOrParents<Environment::IElectrocutable>(collision)) {
        electrocutable->Electrocute().Forget();
    }
}

}  // namespace Zundrel::Game::Interaction::Weapons
