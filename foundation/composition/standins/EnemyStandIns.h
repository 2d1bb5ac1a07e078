#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

// Stand-ins of the enemy's body and behaviours that are not built yet (the walker, the animator facade, the
// patrol and the chase, the catch and the kill), so that a real orchestrator with its sight and hearing can
// run the demo's guard. Registered only where the data names them.
namespace Zundrel::Composition {

// A walker that stays where it is placed: placements are instant and destinations are only remembered.
class EnemyWalkerStandIn final : public Engine::Component, public Game::IA::IEnemyWalker {
public:
    Engine::Event<>& OnWalkingDestinationReached() override { return onReached_; }
    Engine::Event<float>& OnWalkSpeedUpdated() override { return onSpeed_; }
    Engine::Vector3 Destination() const override { return destination_; }
    Engine::Vector3 Position() const override;
    float Speed() const override { return 0.0f; }
    float WalkSpeed() const override { return walkSpeed_; }
    void SetWalkSpeed(float value) override { walkSpeed_ = value; }
    float RunSpeed() const override { return runSpeed_; }
    void SetRunSpeed(float value) override { runSpeed_ = value; }
    float CrouchSlowSpeed() const override { return crouchSpeed_; }
    void SetCrouchSlowSpeed(float value) override { crouchSpeed_ = value; }
    float CrouchFastSpeed() const override { return crouchSpeed_; }
    void SetCrouchFastSpeed(float value) override { crouchSpeed_ = value; }
    float RemainingDistanceToDestination() const override { return 0.0f; }
    bool IsRunning() const override { return running_; }
    Engine::Task<> MoveToTransform(Engine::Transform& transformToMove,
                                   Game::Scene::Location location) override;
    void MoveToTransformInstant(Engine::Transform& target) override;
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove) override;
    Engine::Task<> MoveToPosition(Engine::Vector3 position) override;
    void MoveToPositionInstant(Engine::Vector3 position) override;
    void BeginAbility(bool run) override { running_ = run; }
    void BeginAbility() override { running_ = false; }
    void StopAbility() override {}
    void OnStartCrouching() override {}
    void OnStopCrouching() override {}
    void OnStartClimbing() override {}
    void OnStopClimbing() override {}
    void OnDie() override {}
    void OnResurrect() override {}
    void SetDestination(const Engine::NavMeshPath&, Engine::Vector3 pos) override { destination_ = pos; }
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove, float movementTime) override;
    void SetDestination(Engine::Vector3 targetPos) override { destination_ = targetPos; }

private:
    Engine::Event<> onReached_;
    Engine::Event<float> onSpeed_;
    Engine::Vector3 destination_{0.0f};
    float walkSpeed_ = 1.0f;
    float runSpeed_ = 3.5f;
    float crouchSpeed_ = 0.7f;
    bool running_ = false;
};

// An animator facade that plays nothing.
class EnemyAnimatorStandIn final : public Engine::Component,
                                   public Game::IA::Enemy::Abilities::IEnemyAnimator {
public:
    Engine::Event<>& OnTryCatchPlayer() override { return events_[0]; }
    Engine::Event<>& OnStopWalking() override { return events_[1]; }
    Engine::Event<>& OnStopWhenSeePlayer() override { return events_[2]; }
    Engine::Event<>& OnStopToInteract() override { return events_[3]; }
    Engine::Event<float>& OnPlayCustomClip() override { return clip_; }
    Game::IA::IEnemyWalker* EnemyWalker() const override { return walker_; }
    Engine::Transform* TransformToCatchPlayer() const override { return catchTransform_; }
    void SetTransformToCatchPlayer(Engine::Transform* value) override { catchTransform_ = value; }
    Engine::Animator* Animator() const override { return nullptr; }
    bool InteractingWithPlayer() const override { return false; }
    void SetInteractingWithPlayer(bool) override {}
    bool Running() const override { return false; }
    void Init(Game::IA::IEnemyWalker* enemyWalker) override { walker_ = enemyWalker; }
    void StopToInteract() override {}
    void StopWalking() override {}
    void StartWalking(bool) override {}
    void StartWalking() override {}
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken) override;
    void Sleep() override {}
    void StartCrouching() override {}
    void StopCrouching() override {}
    void StartClimbing(bool) override {}
    void StopClimbing() override {}
    Engine::Task<> GetUp(Engine::CancellationToken) override;
    void Rest() override {}
    void OnResurrect() override {}
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips,
                                           bool walk) override;
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips, bool walk,
                                           float time) override;
    Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(Engine::Transform* transformWhereStop,
                                                             std::vector<const Engine::AnimationClip*> clips,
                                                             bool walk, float animationTime) override;

private:
    Engine::Event<> events_[4];
    Engine::Event<float> clip_;
    Game::IA::IEnemyWalker* walker_ = nullptr;
    Engine::Transform* catchTransform_ = nullptr;
};

// The patrol: it stands where it is and answers its table.
class PatrolStandIn final : public Game::IA::Enemy::Behaviour::EnemyBehaviour {
public:
    PatrolStandIn() { myState_ = Game::IA::Enemy::Behaviour::State::Patrol; }
};

// The chase: an aggressive behaviour that ends chaseSeconds after it begins.
class FollowPlayerStandIn final : public Game::IA::Enemy::Behaviour::EnemyBehaviour {
public:
    float chaseSeconds = 3.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("chaseSeconds", &FollowPlayerStandIn::chaseSeconds, Engine::kNotNegative);
    }

    FollowPlayerStandIn() {
        myState_ = Game::IA::Enemy::Behaviour::State::FollowPlayer;
        isAgressiveBehaviour_ = true;
    }
    Engine::Task<> BeginBehaviour(Game::IA::Enemy::Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override { ++run_; }

private:
    Engine::Task<> EndAfterChase(uint32_t run, Engine::CancellationToken cancellationToken);

    uint32_t run_ = 0;  // each begin and finish starts a new run; an older run's end is dropped
};

// The catch and the kill: each day the catcher catches the player killAfterSeconds after the AI started
// (0: never) or on the kill key, and the kill takes killSeconds from its begin to the player's death.
class EnemyKillerStandIn final : public Engine::Component,
                                 public Game::IA::Enemy::IEnemyPlayerCatcher,
                                 public Game::IA::Enemy::IEnemyPlayerKiller,
                                 public Game::IA::Enemy::IKillable {
public:
    float killAfterSeconds = 0.0f;
    float killSeconds = 1.0f;
    std::string killKey = "k";

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killAfterSeconds", &EnemyKillerStandIn::killAfterSeconds, Engine::kNotNegative);
        f.Field("killSeconds", &EnemyKillerStandIn::killSeconds, Engine::kNotNegative);
        f.Field("killKey", &EnemyKillerStandIn::killKey);
    }

    void Update() override;

    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return onCatchTarget_; }
    void DisableAbility() override { armed_ = false; }
    void BeginAbility() override { catching_ = true; }
    void StopAbility() override { catching_ = false; }

    Engine::Event<>& OnKillPlayerBegin() override { return onKillPlayerBegin_; }
    Engine::Event<>& OnPlayerIsDead() override { return onPlayerIsDead_; }
    Game::IA::ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(Game::IA::Enemy::Abilities::IEnemyAnimator* animator, Engine::Vector3 originPosition,
                        Engine::CancellationToken ct) override;

    // The AI starts its day here: the countdown to the catch begins.
    void Init(Engine::CancellationToken cancellationToken) override;
    bool IsAlive() const override { return true; }
    void SetIsAlive(bool) override {}
    bool CanBeKilled() const override { return false; }
    void SetCanBeKilled(bool) override {}
    Engine::Event<>& OnBeKilled() override { return onBeKilled_; }
    Engine::Event<>& OnResurrect() override { return onResurrect_; }
    Engine::Event<float>& OnBeTemporarilyKilled() override { return onBeTemporarilyKilled_; }
    Engine::Event<>& OnActiveRagdoll() override { return onActiveRagdoll_; }
    Engine::Event<>& OnRestoreRagdoll() override { return onRestoreRagdoll_; }
    // The stand-in guard cannot be killed.
    Engine::Task<> Die(bool activeRagdoll, float diedTime) override;
    void Die(bool) override {}
    Engine::Task<> BackFromDead(bool ragdoll) override;

private:
    Engine::Event<Engine::Transform*> onCatchTarget_;
    Engine::Event<> onKillPlayerBegin_;
    Engine::Event<> onPlayerIsDead_;
    Engine::Event<> onBeKilled_;
    Engine::Event<> onResurrect_;
    Engine::Event<float> onBeTemporarilyKilled_;
    Engine::Event<> onActiveRagdoll_;
    Engine::Event<> onRestoreRagdoll_;
    bool armed_ = false;
    bool catching_ = false;
    double startedAt_ = 0.0;
};

}  // namespace Zundrel::Composition
