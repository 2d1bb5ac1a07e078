#pragma once

#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game {

// The game scene's enemies: starts them in list order at the start of a day and stops them at its end,
// turns a finished kill or the player's death by accident into OnPlayerIsDead, and hides the marked
// enemies around gameplay cutscenes.
class EnemiesStarter final : public Engine::Component, public IEnemiesStarter {
public:
    using IAI = IA::Enemy::IAI;

    std::vector<Engine::Ref<Engine::SceneObject>> enemiesAIsObjects;
    Engine::Ref<Engine::SceneObject> newEnemy;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemiesAIsObjects", &EnemiesStarter::enemiesAIsObjects);
        f.Field("newEnemy", &EnemiesStarter::newEnemy);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemiesStarter::player);
    }

    void OnDestroy() override;

    // The enemy objects, in start order (destroyed ones left out).
    std::vector<Engine::SceneObject*> Enemies() const override;
    std::vector<Engine::SceneObject*> EnemiesPlayChaseMusic() const { return Enemies(); }
    // Raised when a kill has ended or the player died by accident.
    Engine::Event<>& OnPlayerIsDead() override { return onPlayerIsDead_; }

    // Starts every enemy, one after the other.
    Engine::Task<> StartEnemies(Engine::CancellationToken token);
    void StopEnemies();
    // Starts one enemy in the given state and position; its token becomes the starter's.
    Engine::Task<> StartEnemie(Engine::SceneObject& enemy,
                               IA::Enemy::IEnemyStatePosition* initialStatePosition,
                               Engine::CancellationToken token) override;
    Engine::Task<> StartEnemy(Engine::SceneObject& enemy,
                              IA::Enemy::IEnemyStatePosition* initialStatePosition,
                              Engine::CancellationToken token);
    // Skips an enemy that is not active in the hierarchy.
    Engine::Task<> StartEnemy(Engine::SceneObject& enemy, Engine::CancellationToken token);
    void StopEnemy(Engine::SceneObject& enemy);
    void StartEnemyManually();
    void DisableAttack();

    // Records and hides the active enemies marked to be hidden during cutscenes.
    void HideEnemiesOnCutscene() override;
    // Shows them again and restarts those recorded; runs on by itself.
    Engine::Task<> ShowEnemiesAfterCutscene(bool restartEnemies) override;

    Player::IPlayer* player = nullptr;  // injected

private:
    IAI* AIOf(Engine::SceneObject& enemy) const;
    void SubscribeKiller(Engine::SceneObject& enemy);
    void StopListeningToPlayer();
    void OnKillPlayerBegin();
    void OnKillPlayerEnd();
    void OnPlayerDeadByAccident();
    const IA::Enemy::EnemyStatePosition* RecordOf(IAI* ai) const;

    Engine::Event<> onPlayerIsDead_;
    Engine::CancellationToken ct_;  // of the last start
    std::vector<std::pair<IAI*, IA::Enemy::EnemyStatePosition>> statesAndPositionsAfterCutscene_;
    Engine::InterfaceRef<Player::IPlayer> listenedPlayer_;  // while its accident reaches the starter
};

}  // namespace Zundrel::Game
