#include "game/enemy/ai/walker/CrouchAbility.h"

#include <algorithm>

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
}

void CrouchAbility::StopCrouching() {
    if (IEnemyWalker* walker = enemyWalker_.Get()) {
        walker->OnStopCrouching();
    }
    if (IEnemyAnimator* animator = enemyAnimator_.Get()) {
        animator->StopCrouching();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
