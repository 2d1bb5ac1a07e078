#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IClimb.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Climbs ladders: the agent does not cross off-mesh links of the climb area itself; the enemy steps to the
// near end in 0.3 s, then climbs to the far end at climbSpeed seconds per metre with the climb animation.
// The start of a kill or the end of the game stops a climb where it is, and it stays stopped there until
// the enemy is placed off the ladder.
class ClimbAbility : public Engine::Component, public IClimb {
public:
    Engine::Ref<Engine::NavMeshAgent> agent;
    int climbAreaType = 3;
    float climbSpeed = 1.5f;  // seconds per metre of ladder

    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;     // injected
    Player::IPlayer* player = nullptr;           // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("agent", &ClimbAbility::agent);
        f.Field("climbAreaType", &ClimbAbility::climbAreaType);
        f.Field("climbSpeed", &ClimbAbility::climbSpeed, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ClimbAbility::timeAdapter);
        f.Inject(&ClimbAbility::gameRestarter);
        f.Inject(&ClimbAbility::player);
    }

    // Finds the animator, walker and killer on the object and takes the links from the agent.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void StartAbility() override {
        checkingLadder_ = true;
        cutShort_ = false;
    }

    bool CheckingLadder() const { return checkingLadder_; }
    bool Climbing() const { return climbing_; }

private:
    // One climb at a time: the next look for a ladder comes 0.02 s after this one ends.
    Engine::Task<> TryClimb();
    Engine::Task<> Climb(Engine::NavMeshAgent& navAgent);
    void CancelClimb();
    void SubscribeCancel();
    void UnsubscribeCancel();
    void TurnToLadder();

    Engine::InterfaceRef<IEnemyAnimator> enemyAnimator_;
    Engine::InterfaceRef<IEnemyWalker> enemyWalker_;
    Engine::InterfaceRef<IEnemyPlayerKiller> enemyPlayerKiller_;
    Engine::Ref<Engine::Collider> lastLaddderTrigger_;
    Engine::CancellationTokenSource climbCancel_;
    bool checkingLadder_ = false;
    bool climbing_ = false;
    bool cancelSubscribed_ = false;
    // The last climb was stopped on its link: not climbed again until the enemy is off it (placed anew).
    bool cutShort_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
