/*
 * Chooses an enemy's next location and announces it. LeaveLocation first waits for the follower,
 * if there is one, then picks a location and passes it to ChangeLocation, which hands it down to
 * the follower before raising the event. The wait is a task completed by whichever follower event
 * comes first, and a negative answer cancels the departure with the location unchanged. A forced
 * location is kept in shared state until the next pick uses it up.
 */
#include "game/enemy/ai/zones/EnemyLocationChanger.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA {
namespace {

// The comparison is strict: a follower 0.7 away counts as close, one at 0.8 does not.
constexpr float kFollowerCloseDistance = 0.8f;
// Draws run from 1 to this number, because the integer Range leaves out its upper bound.
constexpr int kLocationCount = 5;

}  // namespace

Engine::Task<> EnemyLocationChanger::LeaveLocation(Engine::CancellationToken /*cancellationToken*/) {
    const Engine::Ref<EnemyLocationChanger> self(this);
    const bool go = co_await WaitForFollower();
    // This object may have been destroyed during the wait, so the reference is tested before any
    // member is used.
    if (!self || !go) {
        co_return;
    }
    const Scene::Location next = PickNextLocation();
    // Set before the event goes out, so a listener that asks for Location() already gets the new
    // one.
    currentLocation_ = next;
    ChangeLocation(next);
}

Engine::Task<bool> EnemyLocationChanger::WaitForFollower() {
    EnemyLocationChanger* follower = followerLocationChanger.Get();
    if (follower == nullptr) {
        co_return true;
    }
    Engine::SceneObject& followerObject = follower->gameObject();
    auto* enclosable = followerObject.GetComponent<Enemy::Abilities::IEnclosableEnemy>();
    auto* killable = followerObject.GetComponent<Enemy::IKillable>();
    // A follower that is dead, or lacks either interface, cannot be waited for, so the leader goes
    // alone.
    if (enclosable == nullptr || killable == nullptr || !killable->IsAlive()) {
        co_return true;
    }
    enclosable->CallToPosition(transform().position());
    Engine::TaskCompletionSource<bool> answer;
    auto* ai = followerObject.GetComponent<Enemy::IAI>();
    auto* walker = followerObject.GetComponent<IEnemyWalker>();
    Engine::EventHandle seen;
    Engine::EventHandle reached;
    // Both handlers share one answer, and TrySetResult lets the first one win: if the player is
    // seen before the follower arrives, the later arrival changes nothing.
    if (ai != nullptr) {
        seen = ai->OnPlayerSeen().Add(
            [answer](Enemy::IAI*, Engine::Vector3) mutable { answer.TrySetResult(false); });
    }
    if (walker != nullptr) {
        const Engine::Ref<EnemyLocationChanger> self(this);
        reached = walker->OnWalkingDestinationReached().Add([answer, self, walker]() mutable {
            if (self) {
                // Arriving is not enough. A follower that stops 1.5 away answers false, and the
                // leader stays as well.
                answer.TrySetResult(glm::distance(walker->Position(), self->transform().position()) <
                                    kFollowerCloseDistance);
            }
        });
    }
    const Engine::Ref<EnemyLocationChanger> followerRef(follower);
    const bool result = co_await answer.GetTask();
    // The ai and walker pointers belong to the follower's object, so they are used only while the
    // follower still exists. Removing both handlers keeps them from piling up over repeated waits.
    if (followerRef) {
        if (ai != nullptr) {
            ai->OnPlayerSeen().Remove(seen);
        }
        if (walker != nullptr) {
            walker->OnWalkingDestinationReached().Remove(reached);
        }
    }
    co_return result;
}

Scene::Location EnemyLocationChanger::PickNextLocation() {
    // A forced location serves for one pick and skips every other rule, even when it equals the
    // current one.
    if (nextLocationForced_) {
        nextLocationForced_ = false;
        return nextLocation_;
    }
    IZoneDetector* detector = player != nullptr ? player->ZoneDetector() : nullptr;
    const Scene::ZoneTrigger* playerZone = detector != nullptr ? detector->CurrentZone() : nullptr;
    if (playerZone != nullptr) {
        const Scene::Location playerLocation = playerZone->ZoneLocation();
        // The draw is from 1 to 9, so a probability of 7 passes for 1 to 7; 0 never follows the
        // player and 9 always does. The silent location and the enemy's own are ruled out first.
        if (playerLocation != Scene::Location::SilentLocation && playerLocation != currentLocation_ &&
            Engine::Random::Range(1, 10) <= probabilityGoWherePlayerIs) {
            return playerLocation;
        }
    }
    Scene::Location drawn = currentLocation_;
    // Redraws until the result differs from the current location, so an unforced pick always means
    // a change.
    while (drawn == currentLocation_) {
        drawn = static_cast<Scene::Location>(Engine::Random::Range(1, kLocationCount + 1));
    }
    return drawn;
}

void EnemyLocationChanger::ChangeLocation(Scene::Location newLocation) {
    // The follower changes first and passes the location on to its own follower, so the end of a
    // chain raises its event before the leader does.
    if (EnemyLocationChanger* follower = followerLocationChanger.Get()) {
        follower->ChangeLocation(newLocation);
    }
    // On a direct call, listeners still read the old location here, since the field is set
    // afterwards; they should use the event's argument.
    onStartInNewLocation_.Invoke(newLocation);
    currentLocation_ = newLocation;
}

void EnemyLocationChanger::ForceNextLocation(Scene::Location nextLocation) {
    nextLocation_ = nextLocation;
    nextLocationForced_ = true;
}

}  // namespace Zundrel::Game::IA
