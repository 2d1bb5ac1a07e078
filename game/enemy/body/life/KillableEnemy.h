#pragma once

#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy {

// An enemy's life. Enemies die only for a while: a temporary death waits its dead time (longer when a
// cutscene begins meanwhile, cut short by the end of the game, the player's death or CancelDie) and leaves
// the enemy dead until BackFromDead or the next Init.
class KillableEnemy : public Engine::Component, public IKillable {
public:
    bool autoInitialize = false;

    Player::IPlayer* player = nullptr;                       // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;              // injected
    IGameRestarter* gameRestarter = nullptr;                 // injected
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("autoInitialize", &KillableEnemy::autoInitialize);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&KillableEnemy::player);
        f.Inject(&KillableEnemy::timeAdapter);
        f.Inject(&KillableEnemy::gameRestarter);
        f.Inject(&KillableEnemy::cutsceneManager);
    }

    void Start() override;

    bool IsAlive() const override { return isAlive_; }
    void SetIsAlive(bool value) override { isAlive_ = value; }
    bool CanBeKilled() const override { return canBeKilled_; }
    void SetCanBeKilled(bool value) override { canBeKilled_ = value; }
    Engine::Event<>& OnBeKilled() override { return onBeKilled_; }
    Engine::Event<>& OnResurrect() override { return onResurrect_; }
    Engine::Event<float>& OnBeTemporarilyKilled() override { return onBeTemporarilyKilled_; }
    Engine::Event<>& OnActiveRagdoll() override { return onActiveRagdoll_; }
    Engine::Event<>& OnRestoreRagdoll() override { return onRestoreRagdoll_; }
    Engine::Event<>& OnCancelDie() { return onCancelDie_; }

    // Ends a running death wait at once, keeps the token and makes the enemy alive and killable.
    void Init(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Die(bool activeRagdoll, float diedTime) override;
    void Die(bool activeRagdoll) override;
    Engine::Task<> BackFromDead(bool ragdoll) override;
    // Ends a running death wait (the cutscene reset does so before restarting the AI).
    void CancelDie() override;

protected:
    virtual Engine::Task<> OnRestoreFromRagdoll(bool ragdoll);

    Engine::Event<> onBeKilled_;
    Engine::Event<float> onBeTemporarilyKilled_;
    Engine::Event<> onRestoreRagdoll_;
    Engine::Event<> onActiveRagdoll_;
    Engine::Event<> onCancelDie_;
    Engine::Event<> onResurrect_;
    bool isAlive_ = true;
    bool canBeKilled_ = true;

private:
    Engine::CancellationToken cancellationToken_;
    std::optional<Engine::CancellationTokenSource> ctsWaitDead_;
};

// A life that, back from a ragdoll, waits for the get-up animation before the enemy counts as alive.
class KillableEnemyAdvanced : public KillableEnemy {
protected:
    Engine::Task<> OnRestoreFromRagdoll(bool ragdoll) override;
};

}  // namespace Zundrel::Game::IA::Enemy
