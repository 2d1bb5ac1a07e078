#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/IEnemyStats.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/walker/NavAgentWalker.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// The walker of a charging enemy: it follows paths as the ordinary walker does, and between the start and
// the end of a tackle drives the enemy straight ahead at 3 m/s, turning slowly toward a target that has left
// the narrow cone in front of it. It never crouches or climbs, and takes its stats only at level starts.
class AggresivePigNavigation : public NavAgentWalker {
public:
    // The charge's pace, whatever the run speed.
    static constexpr float kChargeSpeed = 3.0f;
    // The cone and reach within which a target counts as straight ahead.
    static constexpr float kChargeConeDegrees = 15.0f;
    static constexpr float kChargeReach = 3.0f;
    // Outside the cone the enemy turns at this share of its agent's angular speed.
    static constexpr float kChargeTurnShare = 0.25f;

    std::string startTackleSoundName;
    uint32_t layersToCheckVisibleToTackle = 0;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;         // injected when bound

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("capsuleCollider", &AggresivePigNavigation::capsuleCollider);
        f.Field("agent", &AggresivePigNavigation::agent);
        f.Field("minDistanceToReachTarget", &AggresivePigNavigation::minDistanceToReachTarget);
        f.Field("startTackleSoundName", &AggresivePigNavigation::startTackleSoundName);
        f.Field("runSpeed", &AggresivePigNavigation::runSpeed);
        f.Field("walkSpeed", &AggresivePigNavigation::walkSpeed);
        f.Field("crouchSlowSpeed", &AggresivePigNavigation::crouchSlowSpeed);
        f.Field("crouchFastSpeed", &AggresivePigNavigation::crouchFastSpeed);
        f.Field("layersToCheckVisibleToTackle", &AggresivePigNavigation::layersToCheckVisibleToTackle);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AggresivePigNavigation::audioProvider);
        f.InjectOptional(&AggresivePigNavigation::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool IsRunning() const override { return run_; }

    void BeginAbility() override { BeginAbility(false); }
    void BeginAbility(bool run) override;
    void StopAbility() override;
    // A charging enemy carries no crouch or climb ability: these throw std::logic_error.
    void OnStartCrouching() override;
    void OnStopCrouching() override;
    void OnStartClimbing() override;
    void OnStopClimbing() override;
    void OnDie() override;
    void OnResurrect() override;

    void OnStartTackle();
    void OnEndTackle();
    // The stats taken at the last level start; null before one.
    IEnemyStats* Stats() const { return stats_; }
    bool Tackling() const { return tackling_; }

private:
    void OnStartLevel();
    void FaceAndArrive(Engine::NavMeshAgent& navAgent);
    void Charge(Engine::NavMeshAgent& navAgent);
    void SetBrakingAndPriority(bool braking, int priority);

    bool walking_ = false;   // between BeginAbility and StopAbility
    bool tackling_ = false;  // between the tackle's start and end
    bool run_ = false;       // asked by the last BeginAbility
    IEnemyStats* stats_ = nullptr;
    Engine::InterfaceRef<IEnemySeeTarget> seeTarget_;
    Engine::InterfaceRef<IEnemyTackleAttack> tackle_;
    bool restarterSubscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
