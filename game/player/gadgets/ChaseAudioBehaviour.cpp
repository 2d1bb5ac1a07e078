/*
 * Starts a chase when an enemy that sees the player is also within the camera's view angles, and
 * ends it when a countdown runs out or an enemy is hit or electrocuted. Initialize subscribes to
 * the enemies' events, and Unwatch takes the same handlers off again. A sighting refills the
 * countdown and launches the Chase coroutine if none is active. All endings meet in EndChase,
 * which clears the flags that the coroutine checks after each wait.
 */
#include "game/player/gadgets/ChaseAudioBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/PlayChaseMusicAbility.h"
#include "game/enemy/body/interface/IHittableByItem.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/world/interface/IElectrocutable.h"
#include "game/world/interface/IHittableByProjectil.h"

namespace Zundrel::Game::Player {

using IA::Enemy::PlayChaseMusicAbility;

void ChaseAudioBehaviour::OnDestroy() {
    checking = false;
    // The enemies' events hold handlers bound to this object, so they must come off before it goes
    // away.
    Unwatch();
}

void ChaseAudioBehaviour::Initialize(const std::vector<Engine::SceneObject*>& enemiesAIs,
                                     Engine::CancellationToken) {
    // Called every day with the same enemies: the handlers of the last day come off first, so one
    // electrocution ends a chase with one OnEndChase.
    Unwatch();
    enemies_.clear();
    enemiesSeeTarget_.clear();
    enemies_.reserve(enemiesAIs.size());
    for (Engine::SceneObject* enemy : enemiesAIs) {
        enemies_.emplace_back(enemy);
        // Only enemies with the chase music ability count; Unwatch applies the same test.
        if (enemy == nullptr || enemy->GetComponent<PlayChaseMusicAbility>() == nullptr) {
            continue;
        }
        if (auto* sight = enemy->GetComponent<IA::Enemy::IEnemySeeTarget>()) {
            // The owner reference lets OnTargetSeen tell whether the component behind the plain
            // sight pointer still exists.
            enemiesSeeTarget_.push_back({dynamic_cast<Engine::Object*>(sight), sight});
            sight->OnTargetSeen().Add(this, &ChaseAudioBehaviour::OnTargetSeen);
        }
        auto* electrocutable = enemy->GetComponent<Environment::IElectrocutable>();
        // Electrocution ends the chase only for enemies that can also be trapped.
        if (electrocutable != nullptr && enemy->GetComponent<IA::Enemy::HitEnemy::ITrappable>() != nullptr) {
            electrocutable->OnTemporarilyElectrocuted().Add(this, &ChaseAudioBehaviour::OnEnemyElectrocuted);
        }
        if (auto* hittable = enemy->GetComponent<IA::IHittableByItem>()) {
            hittable->OnGetHitByItem().Add(this, &ChaseAudioBehaviour::StopChase);
        }
        if (auto* hittable = enemy->GetComponent<IA::Enemy::HitEnemy::IHittableByProjectil>()) {
            hittable->OnTemporarilyHit().Add(this, &ChaseAudioBehaviour::OnEnemyElectrocuted);
        }
    }
}

void ChaseAudioBehaviour::Unwatch() {
    for (const Engine::Ref<Engine::SceneObject>& ref : enemies_) {
        Engine::SceneObject* enemy = ref.Get();
        if (enemy == nullptr || enemy->GetComponent<PlayChaseMusicAbility>() == nullptr) {
            continue;
        }
        if (auto* sight = enemy->GetComponent<IA::Enemy::IEnemySeeTarget>()) {
            sight->OnTargetSeen().Remove(this, &ChaseAudioBehaviour::OnTargetSeen);
        }
        if (auto* electrocutable = enemy->GetComponent<Environment::IElectrocutable>()) {
            electrocutable->OnTemporarilyElectrocuted().Remove(this,
                                                               &ChaseAudioBehaviour::OnEnemyElectrocuted);
        }
        if (auto* hittable = enemy->GetComponent<IA::IHittableByItem>()) {
            hittable->OnGetHitByItem().Remove(this, &ChaseAudioBehaviour::StopChase);
        }
        if (auto* hittable = enemy->GetComponent<IA::Enemy::HitEnemy::IHittableByProjectil>()) {
            hittable->OnTemporarilyHit().Remove(this, &ChaseAudioBehaviour::OnEnemyElectrocuted);
        }
    }
}

void ChaseAudioBehaviour::OnTargetSeen() {
    if (player == nullptr) {
        return;
    }
    const IA::ITarget* playerTarget = player->TargetBehaviour();
    bool inView = false;
    for (const WatchedSight& watched : enemiesSeeTarget_) {
        // A sight that is not a component is kept; one whose component is gone is skipped.
        if (watched.owner.GetHandle().generation != 0 && !watched.owner) {
            continue;
        }
        IA::Enemy::IEnemySeeTarget* sight = watched.sight;
        Engine::Transform* eyes = sight->OriginPoint();
        // A null player target is ruled out first, because it would otherwise equal the current
        // target of an enemy that has none.
        if (playerTarget == nullptr || sight->CurrentTarget() != playerTarget || !sight->SeeTarget() ||
            eyes == nullptr) {
            continue;
        }
        // Every such sight is tested; one in view is enough.
        if (EnemieInFOV(eyes->position())) {
            inView = true;
        }
    }
    if (!inView) {
        return;
    }
    // Refilled during a running chase too: with a needed time of 10 and 4 left, a new sighting
    // puts it back to 10 and the same coroutine counts on.
    currentChaseTimeLeft = neededTimeToEndChase;
    if (!inChase) {
        Chase().Forget();
    }
}

bool ChaseAudioBehaviour::EnemieInFOV(Engine::Vector3 origin) const {
    // The camera rig's transform: the view is tested even when the rig carries no engine camera.
    IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
    if (camera == nullptr) {
        return false;
    }
    const Engine::Transform& view = camera->Transform();
    const float angle = Engine::Math::Angle(origin - view.position(), view.forward());
    // The angle is taken from the view's forward direction, and both bounds are inclusive.
    return minAngle <= angle && angle <= maxAngle;
}

Engine::Task<> ChaseAudioBehaviour::Chase() {
    // Marks this run. If chase 1 is stopped during its wait and chase 2 starts, checking is true
    // again when chase 1 wakes, but 1 no longer matches 2 and the old run leaves.
    const uint64_t generation = ++chaseGeneration_;
    checking = true;
    inChase = true;
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(audioHitOnChaseName);
    }
    // Handlers run before the loop, so one that stops the chase is noticed at the first loop test.
    onStartChase_.Invoke();
    if (timeAdapter == nullptr) {
        Engine::Log::Error("ChaseAudioBehaviour on '" + gameObject().name +
                           "': no ITimeAdapter was injected; the chase ends at once");
        // Listeners still get an end for the start just announced.
        StopChase();
        co_return;
    }
    while (checking && generation == chaseGeneration_) {
        if (currentChaseTimeLeft > 0.0f) {
            co_await timeAdapter->Delay(1000);
            // Stopped meanwhile (or stopped and started anew): this countdown ends without a word.
            if (!checking || generation != chaseGeneration_) {
                co_return;
            }
            // Time goes in whole steps: 2.5 falls to 1.5, 0.5 and -0.5, so the chase ends after
            // three waits.
            currentChaseTimeLeft -= 1.0f;
        } else {
            StopChase();
            co_return;
        }
    }
}

void ChaseAudioBehaviour::StopChase() {
    EndChase();
}

// The event's float is ignored; projectile hits use this handler as well because their event
// passes the same argument.
void ChaseAudioBehaviour::OnEnemyElectrocuted(float) {
    EndChase();
}

void ChaseAudioBehaviour::EndChase() {
    // Both flags are cleared before the event, so a handler already sees the chase as over. There
    // is no test for a running chase: a hit outside one raises the event too.
    checking = false;
    inChase = false;
    onEndChase_.Invoke();
}

}  // namespace Zundrel::Game::Player
