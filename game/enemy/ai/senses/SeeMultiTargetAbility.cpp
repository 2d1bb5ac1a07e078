/*
 * Chooses which of several targets an enemy looks at and keeps that choice from one check to the
 * next. Awake fills the target list, Start launches a loop that calls CheckTargets after each
 * delay, and CheckTargets replaces or clears currentTarget_ and raises the seen and lost events.
 * BeginAbility and StopAbility only flip looking_, which the next check reads, so a change shows
 * in the current target at the next tick rather than at once. Distances are measured from the
 * origin transform, while cone and line of sight are tested from the auxiliary eyes.
 */
#include "game/enemy/ai/senses/SeeMultiTargetAbility.h"

#include <sstream>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"
#include "game/enemy/ai/senses/VisibleFromChecker.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

namespace {

std::string Degrees(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// The player's target goes in last, so it wins over a listed target at equal distance. Empty
// references and objects without an ITarget are skipped, so targets_ holds no null.
void SeeMultiTargetAbility::Awake() {
    targets_.clear();
    for (const auto& object : targetsToSee) {
        if (object) {
            if (auto* target = object->GetComponent<ITarget>()) {
                targets_.push_back(target);
            }
        }
    }
    if (player != nullptr) {
        if (ITarget* target = player->TargetBehaviour()) {
            targets_.push_back(target);
        }
    }
}

void SeeMultiTargetAbility::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Add(this, &SeeMultiTargetAbility::OnStartLevel);
    }
    if (timeAdapter != nullptr && cancellationTokenProvider != nullptr) {
        CheckLoop(cancellationTokenProvider->GetToken()).Forget();
    } else {
        Engine::Log::Error(gameObject().name +
                           ": SeeMultiTargetAbility needs the time adapter and the token "
                           "provider; it looks at nothing");
    }
}

void SeeMultiTargetAbility::OnDestroy() {
    looking_ = false;
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(this, &SeeMultiTargetAbility::OnStartLevel);
    }
}

void SeeMultiTargetAbility::OnStartLevel() {
    auto* properties = GetComponent<IEnemyProperties>();
    if (properties == nullptr) {
        return;
    }
    // The stats angle replaces whatever ModifySeeAngle or SetAngleToSee left; without properties
    // or stats the angle stays as it is.
    if (IEnemyStats* stats = properties->CurrentStats()) {
        maxAngleToSee = stats->SeeAngle();
        Engine::Log::Info("Start Angle to see is " + Degrees(maxAngleToSee));
    }
}

Engine::Transform* SeeMultiTargetAbility::OriginPoint() const {
    return originTransform ? &originTransform->transform() : nullptr;
}

void SeeMultiTargetAbility::ModifySeeAngle(float modifier) {
    // The percentage applies to the current angle, so calls compound and opposite ones do not
    // cancel: 90 changed by 50 gives 135, and then by -50 gives 67.5.
    maxAngleToSee += maxAngleToSee * modifier / 100.0f;
    Engine::Log::Info("Modified Angle to see is " + Degrees(maxAngleToSee));
}

Engine::Task<> SeeMultiTargetAbility::CheckLoop(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await timeAdapter->Delay(200, token);
        CheckTargets();
    }
}

// The player's target counts as stunned when CanBeStunned answers false; other targets never do,
// and canSeePlayerWhileStuned turns the rule off.
bool SeeMultiTargetAbility::Stunned(const ITarget& target) const {
    return player != nullptr && &target == player->TargetBehaviour() && !canSeePlayerWhileStuned &&
           !player->CanBeStunned();
}

// With no auxiliary eyes there is nothing to refuse a target, so it passes; an empty entry in the
// list refuses every target instead.
bool SeeMultiTargetAbility::SeenByEveryAuxEye(const ITarget& target) const {
    Engine::Collider* collider = target.Collider();
    Engine::Transform* check = target.CheckPosition();
    for (const auto& eye : auxOriginTransforms) {
        if (!eye || collider == nullptr || check == nullptr ||
            !VisibleFromChecker::SightTest(world(), *collider, *check, eye->transform(), minDistance,
                                           maxDistance, maxAngleToSee, layersToCheck)) {
            return false;
        }
    }
    return true;
}

void SeeMultiTargetAbility::CheckTargets() {
    // Clears the current target without raising OnTargetLost.
    if (targets_.empty() || !looking_) {
        currentTarget_ = nullptr;
        return;
    }
    const Engine::Transform* origin = OriginPoint();
    if (origin == nullptr) {
        return;
    }
    ITarget* best = nullptr;
    float bestDistance = 0.0f;
    if (currentTarget_ != nullptr) {
        if (Stunned(*currentTarget_)) {
            currentTarget_ = nullptr;
            onTargetLost_.Invoke();
            return;
        }
        if (!currentTarget_->IsVisible() || !currentTarget_->Alive() ||
            currentTarget_->CheckPosition() == nullptr) {
            currentTarget_ = nullptr;
        } else {
            // The current target is the one to beat: another replaces it only when it is at least
            // as near.
            best = currentTarget_;
            bestDistance = glm::distance(origin->position(), currentTarget_->CheckPosition()->position());
        }
    }
    for (ITarget* target : targets_) {
        if (target->MaskedToEnemiesWithLevel() >= maskPlayerToLevel || !target->IsVisible() ||
            !target->Alive() || target->CheckPosition() == nullptr) {
            continue;
        }
        const float d = glm::distance(origin->position(), target->CheckPosition()->position());
        // With minDistance 1.5, a target at 1.5 skips the eye test and one at 4 needs every eye.
        if (d > minDistance && !SeenByEveryAuxEye(*target)) {
            if (target == currentTarget_) {
                currentTarget_ = nullptr;
                if (best == target) {
                    best = nullptr;
                }
                onTargetLost_.Invoke();
            }
            continue;
        }
        // Ties go to the later target, the current one included, so a current target later in the list
        // keeps its place.
        if (best == nullptr || d <= bestDistance) {
            best = target;
            bestDistance = d;
        }
    }
    // currentTarget_ is set before the event, so a handler that reads CurrentTarget gets the new
    // target. Keeping the same target raises nothing.
    if (best != nullptr && best != currentTarget_) {
        currentTarget_ = best;
        onTargetSeen_.Invoke();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
