/*
 * Carries an enemy over climb links by tweening its transform while the agent's position updates
 * are off. Update launches TryClimb when checkingLadder_ is set; TryClimb lowers the flag, awaits
 * a climb if the agent is on a fitting link, pauses, and raises it again. A climb lasts many
 * frames, so the kill and end-of-game events reach it through a cancellation token, and cutShort_
 * carries that outcome to later checks.
 */
#include "game/enemy/ai/walker/ClimbAbility.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr float kApproachSeconds = 0.3f;
constexpr int kBetweenChecksMilliseconds = 20;

// The area of the navigation link that owns the link being crossed.
int LinkArea(const Engine::OffMeshLinkData& link) {
    // A link without an owning component falls back to the area in the link data.
    const Engine::OffMeshLink* owner = link.offMeshLink.Get();
    return owner != nullptr ? owner->area : link.area;
}

}  // namespace

void ClimbAbility::Start() {
    enemyAnimator_ = GetComponent<IEnemyAnimator>();
    enemyWalker_ = GetComponent<IEnemyWalker>();
    enemyPlayerKiller_ = GetComponent<IEnemyPlayerKiller>();
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        // With automatic crossing on, the agent could pass the link before Climb takes hold of it.
        navAgent->autoTraverseOffMeshLink = false;
    }
    checkingLadder_ = true;
}

void ClimbAbility::Update() {
    // The player's death keeps new climbs from starting; it does not by itself stop one under way.
    if (player != nullptr && checkingLadder_ && player->Alive()) {
        TryClimb().Forget();
    }
}

Engine::Task<> ClimbAbility::TryClimb() {
    checkingLadder_ = false;
    Engine::NavMeshAgent* navAgent = agent.Get();
    const bool onLink = navAgent != nullptr && navAgent->isOnOffMeshLink();
    if (!onLink) {
        cutShort_ = false;
    } else if (!cutShort_ && LinkArea(navAgent->currentOffMeshLinkData()) == climbAreaType) {
        co_await Climb(*navAgent);
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(kBetweenChecksMilliseconds);
    }
    checkingLadder_ = true;
}

Engine::Task<> ClimbAbility::Climb(Engine::NavMeshAgent& navAgent) {
    climbing_ = true;
    // A cancelled source stays cancelled, so each climb needs a fresh one or it would end at once
    // after an earlier cut.
    climbCancel_ = Engine::CancellationTokenSource();
    const Engine::CancellationToken token = climbCancel_.Token();
    SubscribeCancel();

    const Engine::OffMeshLinkData link = navAgent.currentOffMeshLinkData();
    Engine::Transform& body = transform();
    const Engine::Vector3 position = body.position();
    const float toStart = glm::distance(position, link.startPos);
    const float toEnd = glm::distance(position, link.endPos);
    // The nearer end decides the direction: with ends at y 0 and y 4, an enemy at the bottom gets
    // the top as its far point and climbs up, and one at the top climbs down.
    const Engine::Vector3 nearPoint = toStart < toEnd ? link.startPos : link.endPos;
    const Engine::Vector3 farPoint = toStart > toEnd ? link.startPos : link.endPos;
    const bool climbUp = position.y < farPoint.y;

    // Keeps the agent from writing the position that the tweens are moving.
    navAgent.SetUpdatePosition(false);
    TurnToLadder();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens != nullptr) {
        const Engine::Tween approach = tweens->Move(body, nearPoint, kApproachSeconds);
        co_await Utils::Extensions::DOAsync(approach, token);
    }
    // A cancel during the approach skips the whole climb, so the animator and walker are never
    // told of a start.
    if (!token.IsCancellationRequested()) {
        if (IEnemyAnimator* animator = enemyAnimator_.Get()) {
            animator->StartClimbing(climbUp);
        }
        if (IEnemyWalker* walker = enemyWalker_.Get()) {
            walker->OnStartClimbing();
        }
        if (tweens != nullptr) {
            // Multiplied, not divided: 4 m at 1.5 takes 6 s, and a larger climbSpeed is slower.
            const float seconds = glm::distance(body.position(), farPoint) * climbSpeed;
            const Engine::Tween climb = tweens->Move(body, farPoint, seconds);
            co_await Utils::Extensions::DOAsync(climb, token);
        }
    }
    cutShort_ = token.IsCancellationRequested();
    // A cut climb leaves the link uncompleted and position updates off, which holds the enemy
    // where it stopped.
    if (!cutShort_) {
        // Fetched again because the agent may have gone during the awaits. The link is completed
        // before position updates return.
        if (Engine::NavMeshAgent* stillThere = agent.Get()) {
            stillThere->CompleteOffMeshLink();
            stillThere->SetUpdatePosition(true);
        }
        if (IEnemyAnimator* animator = enemyAnimator_.Get()) {
            animator->StopClimbing();
        }
        if (IEnemyWalker* walker = enemyWalker_.Get()) {
            walker->OnStopClimbing();
        }
    }
    UnsubscribeCancel();
    climbing_ = false;
}

void ClimbAbility::CancelClimb() {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent != nullptr && navAgent->isOnOffMeshLink() && !climbCancel_.IsCancellationRequested()) {
        climbCancel_.Cancel();
    }
}

void ClimbAbility::SubscribeCancel() {
    // The flag keeps the handlers from being added twice, and lets both the climb's end and
    // OnDestroy unsubscribe without harm.
    if (cancelSubscribed_) {
        return;
    }
    cancelSubscribed_ = true;
    if (IEnemyPlayerKiller* killer = enemyPlayerKiller_.Get()) {
        killer->OnKillPlayerBegin().Add(this, &ClimbAbility::CancelClimb);
    }
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Add(this, &ClimbAbility::CancelClimb);
    }
}

void ClimbAbility::UnsubscribeCancel() {
    if (!cancelSubscribed_) {
        return;
    }
    cancelSubscribed_ = false;
    if (IEnemyPlayerKiller* killer = enemyPlayerKiller_.Get()) {
        killer->OnKillPlayerBegin().Remove(this, &ClimbAbility::CancelClimb);
    }
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Remove(this, &ClimbAbility::CancelClimb);
    }
}

// A destroyed enemy's climb never resumes: its handlers go here instead.
void ClimbAbility::OnDestroy() {
    UnsubscribeCancel();
}

void ClimbAbility::TurnToLadder() {
    const Engine::Collider* ladder = lastLaddderTrigger_.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (ladder != nullptr && tweens != nullptr) {
        // Not awaited: the turn runs alongside the approach and takes the same 0.3 s.
        tweens->Rotate(transform(), ladder->transform().eulerAngles(), kApproachSeconds,
                       Engine::RotateMode::Fast);
    }
}

void ClimbAbility::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag("Climb")) {
        return;
    }
    lastLaddderTrigger_ = &other;
    const Engine::NavMeshAgent* navAgent = agent.Get();
    // The trigger may be entered after the climb began, when Climb had no ladder to turn to.
    if (navAgent != nullptr && navAgent->isOnOffMeshLink()) {
        TurnToLadder();
    }
}

void ClimbAbility::OnTriggerExit(Engine::Collider& other) {
    // With overlapping ladders, entering A, then B, then leaving A must keep B.
    if (lastLaddderTrigger_.Get() == &other) {
        lastLaddderTrigger_ = nullptr;
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
