/*
 * Turns the tagged trigger volumes the enemy is standing in into crouch and stand-up calls on its
 * animator and walker. Enter events list a volume and crouch; exit events drop it and stand the
 * enemy up once the list is empty. StartAbility resets both the list and the pose, and each change
 * ends in a trace record of the walker's speed.
 */
#include "game/enemy/ai/walker/CrouchAbility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr const char* kCrouchTag = "Crouch";

}  // namespace

void CrouchAbility::Awake() {
    enemyAnimator_ = GetComponent<IEnemyAnimator>();
    enemyWalker_ = GetComponent<IEnemyWalker>();
}

void CrouchAbility::StartAbility() {
    colliders_.clear();
    StopCrouching();
}

void CrouchAbility::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag(kCrouchTag)) {
        return;
    }
    // Matched by address: a repeated enter for a listed collider must not add a second entry, or
    // VolumesInside would count it twice.
    const auto listed =
        std::find_if(colliders_.begin(), colliders_.end(),
                     [&](const Engine::Ref<Engine::Collider>& c) { return c.Get() == &other; });
    if (listed == colliders_.end()) {
        colliders_.emplace_back(&other);
    }
    StartCrouching();
}

void CrouchAbility::OnTriggerExit(Engine::Collider& other) {
    if (!other.CompareTag(kCrouchTag)) {
        return;
    }
    // A volume destroyed meanwhile reads null and goes too.
    std::erase_if(colliders_, [&](const Engine::Ref<Engine::Collider>& c) {
        return c.Get() == &other || c.Get() == nullptr;
    });
    // With volumes A and B overlapping, leaving A keeps B listed and the enemy stays down; leaving
    // B empties the list and stands it up.
    if (colliders_.empty()) {
        StopCrouching();
    }
}

void CrouchAbility::StartCrouching() {
    if (IEnemyAnimator* animator = enemyAnimator_.Get()) {
        animator->StartCrouching();
    }
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->OnStartCrouching();
    }
    // Comes after the walker call, because the record reads the walker's speed and would otherwise
    // show the old pace.
    TracePace("Crouch");
}

void CrouchAbility::StopCrouching() {
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->OnStopCrouching();
    }
    if (IEnemyAnimator* animator = enemyAnimator_.Get()) {
        animator->StopCrouching();
    }
    TracePace("StandUp");
}

void CrouchAbility::TracePace(std::string_view what) const {
    if (!Engine::Trace::IsEnabled()) {
        return;
    }
    const IEnemyWalker* walker = enemyWalker_.Get();
    Engine::Trace::Record("enemy", what,
                          {{"enemy", gameObject().name},
                           {"speed", Engine::Trace::Metres(walker != nullptr ? walker->Speed() : 0.0f)}});
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
