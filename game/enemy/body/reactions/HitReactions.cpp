/*
 * Turns projectile, thrown item and explosion hits into calls on EnemyHitter, which does the
 * actual knocking down. Projectile and item hits are coroutines that hold a busy flag until the
 * hitter's task ends, and clear it on failure too, so that the enemy can be hit again. An
 * explosion is a single call with no flag and no wait.
 */
#include "game/enemy/body/reactions/HitReactions.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/trace/Trace.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

namespace {

// The name of the enemy the facade belongs to.
std::string ComponentName(Abilities::IEnemyAnimator& facade) {
    // The facade is an interface, so the component behind it has to be found before its object's
    // name can be read; if there is none the trace gets an empty name.
    const Engine::Component* component = Engine::ComponentOf(&facade);
    return component != nullptr ? component->gameObject().name : std::string();
}

}  // namespace

Engine::Task<> HittableByProjectilBase::Hit(float time) {
    if (isHit_) {
        co_return;
    }
    onHit_.Invoke();
    onTemporarilyHit_.Invoke(time);
    isHit_ = true;
    BeforeHit();
    try {
        co_await DoHit(time);
    } catch (...) {
        // A cancelled or failed hit must release the flag as well, or later hits would return at
        // the top forever. The restore event is not raised on this path.
        isHit_ = false;
        throw;
    }
    onRestoreFromHit_.Invoke();
    isHit_ = false;
}

void HittableByProjectil::BeforeHit() {
    if (auto* catcher = GetComponent<IEnemyPlayerCatcher>()) {
        catcher->StopAbility();
    }
}

Engine::Task<> HittableByProjectil::DoHit(float time) {
    if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
        co_await hitter->GetDeadlyHit(ragdoll, animOnHit, time);
    }
}

// BeforeHit is not overridden in this class, so a catch in progress is not stopped here.
Engine::Task<> HittableByProjectilDisableTemp::DoHit(float time) {
    if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
        co_await hitter->GetDeadlyHit(dieState, recoverStateName, ragdoll, time, timeToDieOnHit);
    }
}

void HittableByItem::OnCollisionEnter(const Engine::Collision& collision) {
    if (hitted_ || collision.collider == nullptr) {
        return;
    }
    // The limit itself does not count: an item at exactly 2.0 is ignored, one at 2.1 goes on to
    // the grabbable test.
    if (glm::length(collision.relativeVelocity) <= kMinimumSpeed) {
        return;
    }
    if (collision.collider->gameObject().GetComponent<Interaction::IGrabbable>() == nullptr) {
        return;
    }
    GetHitByItem(stunTime).Forget();
}

Engine::Task<> HittableByItem::GetHitByItem(float disableTime) {
    onGetHitByItem_.Invoke();
    hitted_ = true;
    // The search includes parents, so this component may sit on a child object that carries the
    // collider.
    if (auto* catcher = GetComponentInParent<IEnemyPlayerCatcher>()) {
        catcher->StopAbility();
    }
    auto* facade = GetComponentInParent<Abilities::IEnemyAnimator>();
    if (facade == nullptr) {
        hitted_ = false;
        co_return;
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record(
            "enemy", "HitByItem",
            {{"enemy", ComponentName(*facade)}, {"seconds", static_cast<double>(disableTime)}});
    }
    const Engine::Animator* animator = facade->Animator();
    // Read before the hit starts, while the animator still shows the pose in which the enemy was
    // struck.
    const bool lowOrHanging =
        animator != nullptr && (animator->GetBool("crouch") || animator->GetBool("climb"));
    try {
        if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
            if (lowOrHanging) {
                co_await hitter->GetDeadlyHit(true, std::string(), disableTime);
            } else {
                co_await hitter->GetHit(animatorParameterToActive, false, disableTime);
            }
        }
    } catch (...) {
        hitted_ = false;
        throw;
    }
    hitted_ = false;
}

void HittableByExplosion::HitByExplosion() {
    if (Abilities::EnemyHitter* hitter = enemyHitter.Get()) {
        hitter->HitExplode();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
