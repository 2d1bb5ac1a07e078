/*
 * Starts, stops, hides and resumes the enemies of a scene and reports the player's death.
 * StartEnemies works through the list one enemy at a time, hooking the kill events of those that
 * have them, and hooks the player's accident last. The beginning of a kill stops the active
 * enemies and its end raises OnPlayerIsDead; an accident does both at once. Hiding and showing
 * around a cutscene share a list of recorded states and positions. The coroutines can outlive the
 * starter, so they check a reference to it after an await before touching members.
 */
#include "game/flow/loop/EnemiesStarter.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/cutscenes/interface/DisableOnCutscenes.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game {

using IA::Enemy::EnemyStatePosition;
using IA::Enemy::IEnemyPlayerCatcher;
using IA::Enemy::IEnemyPlayerKiller;
using IA::Enemy::IEnemyStatePosition;
using IA::Enemy::IKillable;

void EnemiesStarter::OnDestroy() {
    for (Engine::SceneObject* enemy : Enemies()) {
        if (enemy->IsBeingDestroyed()) {
            continue;
        }
        // Both handlers are removed here, because StopEnemy takes off just the kill-begin one and
        // skips inactive enemies altogether.
        if (auto* killer = enemy->GetComponent<IEnemyPlayerKiller>()) {
            killer->OnKillPlayerBegin().Remove(this, &EnemiesStarter::OnKillPlayerBegin);
            killer->OnPlayerIsDead().Remove(this, &EnemiesStarter::OnKillPlayerEnd);
        }
    }
    StopListeningToPlayer();
}

// Builds a fresh list on each call, so a caller can loop over it while enemiesAIsObjects grows.
// The pointers are raw and must not be kept across an await.
std::vector<Engine::SceneObject*> EnemiesStarter::Enemies() const {
    std::vector<Engine::SceneObject*> out;
    out.reserve(enemiesAIsObjects.size());
    for (const Engine::Ref<Engine::SceneObject>& enemy : enemiesAIsObjects) {
        if (Engine::SceneObject* object = enemy.Get()) {
            out.push_back(object);
        }
    }
    return out;
}

EnemiesStarter::IAI* EnemiesStarter::AIOf(Engine::SceneObject& enemy) const {
    IAI* ai = enemy.GetComponent<IAI>();
    if (ai == nullptr) {
        Engine::Log::Error("EnemiesStarter on '" + gameObject().name + "': enemy '" + enemy.name +
                           "' in field 'enemiesAIsObjects' has no IAI component; it is left alone");
    }
    return ai;
}

Engine::Task<> EnemiesStarter::StartEnemies(Engine::CancellationToken token) {
    if (enemiesAIsObjects.empty()) {
        co_return;
    }
    // Kept for the later starts that get no token of their own: StartEnemyManually and
    // ShowEnemiesAfterCutscene.
    ct_ = token;
    // The starter and its enemies may go with the scene while one enemy starts.
    const Engine::Ref<EnemiesStarter> self = this;
    // The loop runs over a copy, because StartEnemyManually can append to the member during an
    // await and so invalidate its iterators.
    const std::vector<Engine::Ref<Engine::SceneObject>> enemies = enemiesAIsObjects;
    for (const Engine::Ref<Engine::SceneObject>& ref : enemies) {
        if (Engine::SceneObject* enemy = ref.Get()) {
            co_await StartEnemy(*enemy, token);
            if (self.Get() == nullptr) {
                co_return;
            }
        }
    }
    // The old subscription goes first, so a second StartEnemies does not leave the accident
    // handler added twice.
    StopListeningToPlayer();
    if (player != nullptr) {
        player->OnDeadByAccident().Add(this, &EnemiesStarter::OnPlayerDeadByAccident);
        listenedPlayer_ = Engine::InterfaceRef(player);
    }
}

Engine::Task<> EnemiesStarter::StartEnemy(Engine::SceneObject& enemy, Engine::CancellationToken token) {
    if (!enemy.activeInHierarchy()) {
        co_return;
    }
    IAI* ai = AIOf(enemy);
    if (ai == nullptr) {
        co_return;
    }
    const Engine::Ref<EnemiesStarter> self = this;
    Engine::Ref<Engine::SceneObject> guard = &enemy;
    co_await ai->StartAI(token);
    // The kill events are hooked after the AI has started, and by then the enemy or the starter
    // may be gone.
    Engine::SceneObject* alive = guard.Get();
    if (alive != nullptr && self.Get() != nullptr) {
        SubscribeKiller(*alive);
    }
}

Engine::Task<> EnemiesStarter::StartEnemy(Engine::SceneObject& enemy,
                                          IEnemyStatePosition* initialStatePosition,
                                          Engine::CancellationToken token) {
    // Unlike the overload without a position, this one does not skip an inactive enemy.
    IAI* ai = AIOf(enemy);
    if (ai == nullptr) {
        co_return;
    }
    const Engine::Ref<EnemiesStarter> self = this;
    Engine::Ref<Engine::SceneObject> guard = &enemy;
    co_await ai->StartAI(initialStatePosition, token);
    Engine::SceneObject* alive = guard.Get();
    if (alive != nullptr && self.Get() != nullptr) {
        SubscribeKiller(*alive);
    }
}

Engine::Task<> EnemiesStarter::StartEnemie(Engine::SceneObject& enemy,
                                           IEnemyStatePosition* initialStatePosition,
                                           Engine::CancellationToken token) {
    ct_ = token;
    co_await StartEnemy(enemy, initialStatePosition, token);
}

void EnemiesStarter::SubscribeKiller(Engine::SceneObject& enemy) {
    auto* killer = enemy.GetComponent<IEnemyPlayerKiller>();
    if (killer == nullptr) {
        return;
    }
    // A kill-end subscription left from an earlier day (a day ended by accident) is not doubled, so one
    // kill raises OnPlayerIsDead once.
    killer->OnKillPlayerBegin().Remove(this, &EnemiesStarter::OnKillPlayerBegin);
    killer->OnKillPlayerBegin().Add(this, &EnemiesStarter::OnKillPlayerBegin);
    killer->OnPlayerIsDead().Remove(this, &EnemiesStarter::OnKillPlayerEnd);
    killer->OnPlayerIsDead().Add(this, &EnemiesStarter::OnKillPlayerEnd);
}

void EnemiesStarter::StopEnemy(Engine::SceneObject& enemy) {
    if (!enemy.activeInHierarchy()) {
        return;
    }
    IAI* ai = AIOf(enemy);
    if (ai == nullptr) {
        return;
    }
    ai->StopAI();
    // The kill-end handler stays on purpose: OnKillPlayerBegin stops the enemies through here, and
    // the end of that same kill must still reach OnKillPlayerEnd.
    if (auto* killer = enemy.GetComponent<IEnemyPlayerKiller>()) {
        killer->OnKillPlayerBegin().Remove(this, &EnemiesStarter::OnKillPlayerBegin);
    }
}

void EnemiesStarter::StopEnemies() {
    if (enemiesAIsObjects.empty()) {
        return;
    }
    for (Engine::SceneObject* enemy : Enemies()) {
        StopEnemy(*enemy);
    }
    StopListeningToPlayer();
}

void EnemiesStarter::StopListeningToPlayer() {
    if (Player::IPlayer* listened = listenedPlayer_.Get()) {
        listened->OnDeadByAccident().Remove(this, &EnemiesStarter::OnPlayerDeadByAccident);
    }
    listenedPlayer_ = {};
}

void EnemiesStarter::OnKillPlayerBegin() {
    StopEnemies();
}

void EnemiesStarter::OnKillPlayerEnd() {
    for (Engine::SceneObject* enemy : Enemies()) {
        if (!enemy->activeInHierarchy()) {
            continue;
        }
        // Taken off the active enemies before the event is raised, so the end of another enemy's
        // kill does not report the same death again.
        if (auto* killer = enemy->GetComponent<IEnemyPlayerKiller>()) {
            killer->OnPlayerIsDead().Remove(this, &EnemiesStarter::OnKillPlayerEnd);
        }
        if (auto* catcher = enemy->GetComponent<IEnemyPlayerCatcher>()) {
            catcher->BeginAbility();
        }
    }
    onPlayerIsDead_.Invoke();
}

void EnemiesStarter::OnPlayerDeadByAccident() {
    // Also drops the accident subscription, so the handler stays off until the next StartEnemies.
    StopEnemies();
    onPlayerIsDead_.Invoke();
}

void EnemiesStarter::DisableAttack() {
    for (Engine::SceneObject* enemy : Enemies()) {
        if (auto* catcher = enemy->GetComponent<IEnemyPlayerCatcher>()) {
            catcher->DisableAbility();
        }
    }
}

void EnemiesStarter::StartEnemyManually() {
    Engine::SceneObject* enemy = newEnemy.Get();
    if (enemiesAIsObjects.empty() || enemy == nullptr) {
        return;
    }
    // Listed before it starts, so stopping and hiding cover it even while its start is still
    // running.
    enemiesAIsObjects.emplace_back(enemy);
    StartEnemy(*enemy, ct_).Forget();
}

void EnemiesStarter::HideEnemiesOnCutscene() {
    if (enemiesAIsObjects.empty()) {
        return;
    }
    // Records from the previous cutscene must go, or an enemy that was inactive this time would be
    // restarted from an old one.
    statesAndPositionsAfterCutscene_.clear();
    for (Engine::SceneObject* enemy : Enemies()) {
        if (enemy->GetComponent<Cutscenes::DisableOnCutscenes>() == nullptr || !enemy->activeInHierarchy()) {
            continue;
        }
        IAI* ai = AIOf(*enemy);
        if (ai == nullptr) {
            continue;
        }
        const IA::Enemy::IEnemyBehaviour* behaviour = ai->EnemyBehaviour();
        // An enemy without a behaviour is recorded as patrolling.
        const auto state = behaviour != nullptr ? behaviour->MyState() : IA::Enemy::Behaviour::State::Patrol;
        statesAndPositionsAfterCutscene_.emplace_back(ai, EnemyStatePosition(state, &enemy->transform()));
        // The order matters: the state is read before the AI stops, and StopEnemy ignores an enemy
        // that is already inactive.
        StopEnemy(*enemy);
        enemy->SetActive(false);
    }
}

// Matches by AI pointer. The result points into the record list and is valid until
// HideEnemiesOnCutscene next clears it.
const EnemyStatePosition* EnemiesStarter::RecordOf(IAI* ai) const {
    for (const auto& [recorded, record] : statesAndPositionsAfterCutscene_) {
        if (recorded == ai) {
            return &record;
        }
    }
    return nullptr;
}

Engine::Task<> EnemiesStarter::ShowEnemiesAfterCutscene(bool restartEnemies) {
    const Engine::Ref<EnemiesStarter> self = this;
    // By index: the list may grow while earlier enemies start.
    for (size_t i = 0; self.Get() != nullptr && i < enemiesAIsObjects.size(); ++i) {
        Engine::SceneObject* enemy = enemiesAIsObjects[i].Get();
        if (enemy == nullptr || enemy->GetComponent<Cutscenes::DisableOnCutscenes>() == nullptr) {
            continue;
        }
        // Comes before the start, since StartEnemy without a position skips inactive enemies.
        // Marked enemies with no record are shown too, but not started.
        enemy->SetActive(true);
        IAI* ai = enemy->GetComponent<IAI>();
        // Only the enemies hidden for the cutscene start again, each matched to its own record.
        const EnemyStatePosition* record = ai != nullptr ? RecordOf(ai) : nullptr;
        if (record == nullptr || ct_.IsCancellationRequested()) {
            continue;
        }
        // With restartEnemies an enemy recorded as patrolling starts afresh and its record is
        // ignored; without it, a living enemy gets the recorded state and position back.
        if (restartEnemies) {
            co_await StartEnemy(*enemy, ct_);
            continue;
        }
        auto* killable = enemy->GetComponent<IKillable>();
        if (killable == nullptr || !killable->IsAlive()) {
            continue;
        }
        // A copy in the coroutine's own frame, because the record list may be cleared while
        // StartAI still uses the pointer.
        EnemyStatePosition resume = *record;
        co_await StartEnemy(*enemy, &resume, ct_);
    }
}

}  // namespace Zundrel::Game
