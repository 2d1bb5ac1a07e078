/*
 * Loops between idling and walking: stand for a random pause, draw a mesh point, walk there, and
 * let the walker's arrival event start the next pause. wandering_ says the loop is on, waiting_
 * that a pause is running, and retryNextFrame_ that Update must draw again. Touching a trigger
 * during a walk draws a new destination at once.
 */
#include "game/enemy/ai/walker/RandomWander.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

// A level must offer points within reach along a path; where it does not, a call gives up after this many
// draws and the next frame draws again, so one frame never spins for ever.
constexpr int kMaxDrawsPerCall = 30;
constexpr int kMinIdleMilliseconds = 2000;
constexpr int kMaxIdleMilliseconds = 7000;

}  // namespace

void RandomWander::OnEnable() {
    BeginWandering();
}

void RandomWander::Start() {
    // May follow OnEnable's call. The repeat does no harm: subscribed_ prevents a second
    // subscription and waiting_ turns away a second pause.
    BeginWandering();
}

void RandomWander::OnDisable() {
    EndWandering();
}

void RandomWander::OnDestroy() {
    EndWandering();
}

void RandomWander::BeginWandering() {
    wandering_ = true;
    EnemyWalkerNavigation* walker = enemyWalker.Get();
    if (walker == nullptr) {
        return;
    }
    walker->StopAbility();
    if (!subscribed_) {
        walker->OnWalkingDestinationReached().Add(this, &RandomWander::OnArrival);
        subscribed_ = true;
    }
    // Begins as if the enemy had just arrived, so wandering opens with a pause.
    OnArrival();
}

void RandomWander::EndWandering() {
    // Doesn't cancel a pause already under way; when that one ends, NewDestination sees the flag
    // and returns. If wandering resumes before then, the old pause carries on and leads into the
    // next walk.
    wandering_ = false;
    retryNextFrame_ = false;
    if (subscribed_) {
        if (EnemyWalkerNavigation* walker = enemyWalker.Get()) {
            walker->OnWalkingDestinationReached().Remove(this, &RandomWander::OnArrival);
        }
        subscribed_ = false;
    }
}

void RandomWander::OnArrival() {
    IdleThenWander().Forget();
}

Engine::Task<> RandomWander::IdleThenWander() {
    // Arrival can be reported on many frames and BeginWandering can run twice, so only one pause
    // is let through at a time.
    if (waiting_) {
        co_return;
    }
    waiting_ = true;
    if (EnemyWalkerNavigation* walker = enemyWalker.Get()) {
        walker->StopAbility();
    }
    if (Engine::Animator* a = animator.Get()) {
        a->SetFloat("idleState", static_cast<float>(Engine::Random::Range(0, idleClips)));
    }
    const int idleMilliseconds = Engine::Random::Range(kMinIdleMilliseconds, kMaxIdleMilliseconds);
    // Without a time adapter there is no pause and the next walk starts straight away.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(idleMilliseconds);
    }
    // Must be cleared first, because NewDestination returns while a pause is running.
    waiting_ = false;
    NewDestination();
}

void RandomWander::Update() {
    if (retryNextFrame_) {
        // Cleared before the call, since NewDestination sets it again when its draws fail.
        retryNextFrame_ = false;
        NewDestination();
    }
}

void RandomWander::NewDestination() {
    EnemyWalkerNavigation* walker = enemyWalker.Get();
    if (!wandering_ || waiting_ || walker == nullptr) {
        return;
    }
    const Engine::NavMesh* mesh = world().Get<Engine::NavMesh>();
    PathCalculatorAbilityNavigation* calculator = pathCalculator.Get();
    bool found = false;
    for (int draw = 0; draw < kMaxDrawsPerCall && wandering_; ++draw) {
        // A point in a ball around the walker: with a wanderRadius of 10 it lies up to 10 m off,
        // also above or below, and sampling brings it back to the mesh.
        const Engine::Vector3 around =
            walker->transform().position() + Engine::Random::insideUnitSphere() * wanderRadius;
        const auto hit = mesh != nullptr ? mesh->SamplePosition(around, wanderRadius) : std::nullopt;
        const Engine::Vector3 point = hit.has_value() ? hit->position : Engine::Vector3(0.0f);
        if (calculator != nullptr) {
            if (const auto path = calculator->CalculatePath(point)) {
                walker->SetDestination(*path, point);
            }
        }
        // Tests the way to go, not the straight line: with a radius of 10, a point 4 m off behind
        // a wall but 15 m away on foot is turned down.
        if (walker->RemainingDistanceToDestination() <= wanderRadius) {
            found = true;
            break;
        }
    }
    retryNextFrame_ = !found && wandering_;
    // The walk starts even when no draw was accepted, and Update draws again on the next frame. It
    // has to come before the animator reads Speed, which is 0 after StopAbility.
    walker->BeginAbility();
    if (Engine::Animator* a = animator.Get()) {
        a->SetFloat("walkSpeed", walker->Speed(), dampTimeForAnimator,
                    dampDeltaTimeForAnimator * world().clock.deltaTime);
    }
}

void RandomWander::OnTriggerEnter(Engine::Collider&) {
    NewDestination();
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
