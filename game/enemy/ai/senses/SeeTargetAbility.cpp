/*
 * Tests the sight of one target, the player's, which Awake reads once, and reports the result
 * through events and the seeTarget_ flag. Update calls the virtual CheckTarget, which in turn asks
 * the virtual CheckTargetVisibility before the geometric test. Each of the two subclasses replaces
 * one of these steps and leaves the rest of the path to the base.
 */
#include "game/enemy/ai/senses/SeeTargetAbility.h"

#include <sstream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/senses/VisibleFromChecker.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

namespace {

// "90", "67.5": the shortest form, as the log lines read.
std::string Degrees(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void SeeTargetAbility::Awake() {
    if (player != nullptr) {
        target_ = player->TargetBehaviour();
    }
}

void SeeTargetAbility::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Add(this, &SeeTargetAbility::OnStartLevel);
    }
}

void SeeTargetAbility::OnDestroy() {
    looking_ = false;
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(this, &SeeTargetAbility::OnStartLevel);
    }
}

void SeeTargetAbility::OnStartLevel() {
    auto* properties = GetComponent<IEnemyProperties>();
    if (properties == nullptr) {
        return;
    }
    if (IEnemyStats* stats = properties->CurrentStats()) {
        maxAngleToSee = stats->SeeAngle();
        Engine::Log::Info("Start Angle to see is " + Degrees(maxAngleToSee));
    }
}

Engine::Transform* SeeTargetAbility::OriginPoint() const {
    return originTransform ? &originTransform->transform() : nullptr;
}

void SeeTargetAbility::ModifySeeAngle(float modifier) {
    // Calls compound on the current angle: two calls with -50 take 90 to 45 and then to 22.5.
    maxAngleToSee += maxAngleToSee * modifier / 100.0f;
    Engine::Log::Info("Modified Angle to see is " + Degrees(maxAngleToSee));
}

void SeeTargetAbility::Update() {
    CheckTarget();
}

bool SeeTargetAbility::CheckTargetVisibility() const {
    return target_->MaskedToEnemiesWithLevel() < maskPlayerToLevel && target_->IsVisible();
}

void SeeTargetAbility::CheckTarget() {
    // Not looking, or having no target, clears the flag without raising OnTargetLost.
    if (!looking_ || target_ == nullptr) {
        seeTarget_ = false;
        return;
    }
    if (player != nullptr && target_ == player->TargetBehaviour() && !canSeePlayerWhileStuned &&
        !player->CanBeStunned()) {
        onTargetLost_.Invoke();
        return;
    }
    Engine::Collider* collider = target_->Collider();
    Engine::Transform* check = target_->CheckPosition();
    Engine::Transform* eyes = OriginPoint();
    // SightTest takes references, so the three null checks must come before it in this chain.
    if (CheckTargetVisibility() && collider != nullptr && check != nullptr && eyes != nullptr &&
        VisibleFromChecker::SightTest(world(), *collider, *check, *eyes, minDistance, maxDistance,
                                      maxAngleToSee, layersToCheck)) {
        onTargetSeen_.Invoke();
        seeTarget_ = true;
        return;
    }
    onTargetLost_.Invoke();
    seeTarget_ = false;
}

void SeeTargetCanMoveAbility::CheckTarget() {
    // While the player cannot move, SeeTarget keeps the answer of the last check that ran. With no
    // player injected, the base check runs as usual.
    if (player != nullptr && !player->CanMove()) {
        return;
    }
    SeeTargetAbility::CheckTarget();
}

bool NPCAlwaysSeeTargetAbility::CheckTargetVisibility() const {
    // Needs a target: CheckTarget returns on a null one before it calls this.
    return CurrentTarget()->MaskedToEnemiesWithLevel() < maskPlayerToLevel;
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
