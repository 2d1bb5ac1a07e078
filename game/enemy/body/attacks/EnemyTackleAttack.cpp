/*
 * Runs an enemy's tackle from start to end and turns what its hit volume touches into a stun, a
 * death or a catch. Update looks for a seen target that is close, in front and unobstructed, then
 * switches the volume on, raises OnTackle and schedules the end. Contacts of the volume go through
 * receiver to the enemy's own wall, kill and stun components. The tackling_ flag blocks a second
 * start until InvokeEndTackle clears it.
 */
#include "game/enemy/body/attacks/EnemyTackleAttack.h"

#include <glm/geometric.hpp>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/trace/Trace.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/world/interface/ITackleHitWall.h"

namespace Zundrel::Game::IA::Enemy {

void EnemyTackleAttack::Awake() {
    seeTarget_ = GetComponent<IEnemySeeTarget>();
    // Eyes that are already set are kept. With neither them nor a sight origin, enemyEyes stays
    // null and no tackle can start.
    if (!enemyEyes) {
        IEnemySeeTarget* sight = seeTarget_.Get();
        Engine::Transform* origin = sight != nullptr ? sight->OriginPoint() : nullptr;
        enemyEyes = origin != nullptr ? &origin->Owner() : nullptr;
    }
}

void EnemyTackleAttack::Update() {
    if (canTackle && TargetInFrontAndInTheOpen() && !tackling_) {
        StartTackle();
    }
}

bool EnemyTackleAttack::TargetInFrontAndInTheOpen() const {
    const IEnemySeeTarget* sight = seeTarget_.Get();
    ITarget* target = sight != nullptr ? sight->CurrentTarget() : nullptr;
    if (target == nullptr || !target->Alive() || !target->IsVisible()) {
        return false;
    }
    const Engine::SceneObject* eyesObject = enemyEyes.Get();
    const Engine::Transform* check = target->CheckPosition();
    const Engine::Collider* collider = target->Collider();
    if (eyesObject == nullptr || check == nullptr || collider == nullptr) {
        return false;
    }
    const Engine::Transform& eyes = eyesObject->transform();
    const Engine::Vector3 origin = eyes.position();
    // Height is dropped so that a target above or below is judged by bearing. With forward along
    // +z, an offset of (0.5, -1, 2) becomes (0.5, 0, 2), about 14 degrees, and passes the default
    // 15; (1, -1, 3) gives about 18 and fails.
    Engine::Vector3 flat = check->position() - origin;
    flat.y = 0.0f;
    if (Engine::Math::Angle(flat, eyes.forward()) > angleToStartTackle) {
        return false;
    }
    // Height does count here: 2.5 ahead and 1.8 down is about 3.08, beyond the default 3.
    if (glm::distance(origin, collider->transform().position()) > distanceToStartTackle) {
        return false;
    }
    // The mask has to hold the target's own layer as well as the obstacles', since a ray that hits
    // nothing counts as blocked.
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), origin, check->position() - origin, distanceToStartTackle,
                                 layersToCheckVisibleToTackle, Engine::QueryTriggerInteraction::Ignore);
    return hit && hit.collider == collider;
}

void EnemyTackleAttack::StartTackle() {
    if (Engine::SceneObject* volume = tackleTrigger.Get()) {
        volume->SetActive(true);
    }
    onTackle_.Invoke();
    tackling_ = true;
    const float seconds = Engine::Random::Range(minTackleDuration, maxTackleDuration);
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", "Tackle", {{"enemy", gameObject().name}, {"seconds", seconds}});
    }
    endTackle_.Schedule(Engine::Seconds(seconds), [this] { InvokeEndTackle(); });
}

void EnemyTackleAttack::InvokeEndTackle() {
    // When a tackle ends before its time, the scheduled call is still pending; uncancelled, it
    // would raise OnEndTackle again later.
    endTackle_.Cancel();
    tackling_ = false;
    if (Engine::SceneObject* volume = tackleTrigger.Get()) {
        volume->SetActive(false);
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("enemy", "EndTackle", {{"enemy", gameObject().name}});
    }
    onEndTackle_.Invoke();
}

// Left running, a cancelled tackle would keep its hit volume on and block every later tackle.
void EnemyTackleAttack::EndRunningTackle() {
    endTackle_.Cancel();
    // InvokeEndTackle raises OnEndTackle without testing tackling_, so this test keeps an idle
    // enemy from announcing an end.
    if (tackling_) {
        InvokeEndTackle();
    }
}

void EnemyTackleAttack::StopAbility() {
    EndRunningTackle();
    canTackle = false;
}

// Unlike StopAbility, this leaves canTackle as it is.
void EnemyTackleAttack::DisableAbility() {
    EndRunningTackle();
}

Engine::Task<> EnemyTacklePlayer::StunPlayer(Engine::Transform*, Engine::CancellationToken) {
    if (player == nullptr || !player->CanBeStunned()) {
        return Engine::CompletedTask();
    }
    // Cleared before the stun, so a further contact returns at the test above until the flag is
    // set again.
    player->SetCanBeStunned(false);
    const KillableEnemy* killable = killableEnemy.Get();
    // An enemy with no killable part counts as alive.
    const bool enemyAlive = killable == nullptr || killable->IsAlive();
    if (enemyAlive && player->Alive()) {
        if (Player::IItemsSelector* selector = player->ItemsSelector()) {
            selector->Stop();
        }
        if (Engine::Trace::IsEnabled()) {
            Engine::Trace::Record("enemy", "TackleStun", {{"enemy", gameObject().name}});
        }
        onStun_.Invoke();
        player->Stun();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::Environment {

void TackleHitOnTriggerEnter::HitWall(Engine::SceneObject& enemy) {
    if (auto* wall = enemy.GetComponent<ITackleHitWall>()) {
        wall->HitWall().Forget();
    }
}

void TackleHitOnTriggerEnter::HitPlayer(Engine::SceneObject& enemy) {
    // A lethal volume whose enemy has no killer component falls through to the stun. With one, the
    // return skips the stun even when no player is injected.
    if (killPlayer && enemy.GetComponent<IA::Enemy::IEnemyPlayerKiller>() != nullptr) {
        if (player != nullptr) {
            player->ForceDeath();
        }
        return;
    }
    if (auto* stuner = enemy.GetComponentInChildren<IA::Enemy::IEnemyPlayerStuner>()) {
        Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
        stuner->StunPlayer(&transform(), token).Forget();
    }
}

void TackleHitOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* enemy = receiver.Get();
    if (enemy == nullptr) {
        return;
    }
    Engine::SceneObject& body = other.gameObject();
    // The layer number selects one bit of the mask: layer 8 gives 256, so a layersToHit of 256 or
    // 768 matches.
    if ((layersToHit & (1u << body.layer())) != 0u) {
        HitWall(*enemy);
    }
    if (body.CompareTag("Player")) {
        HitPlayer(*enemy);
    } else if (body.CompareTag("Friend")) {
        auto* target = body.GetComponent<IA::ITarget>();
        if (target == nullptr) {
            return;
        }
        const Engine::Collider* targetCollider = target->Collider();
        Engine::Log::Info("detected Friend to Tackle " +
                          (targetCollider != nullptr ? targetCollider->gameObject().name : body.name));
        if (target->Alive()) {
            target->OnCatch(enemy->transform());
            target->OnHit();
        }
    } else {
        return;
    }
    // Reached for the player and for a Friend that has an ITarget, dead or alive.
    HitWall(*enemy);
}

}  // namespace Zundrel::Game::Environment
