#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Transform;
class Animator;
class AnimationClip;
}  // namespace Zundrel::Engine
namespace Zundrel::Game::IA {
class IEnemyWalker;
}

namespace Zundrel::Game::IA::Enemy::Abilities {

// The enemy's animator facade: the one place where its animator states and its walker are switched
// together. Its waits rely on the engine animator answering the target state's length at once after a
// cross-fade starts (engine/animation/Animator.h).
class IEnemyAnimator {
public:
    virtual ~IEnemyAnimator() = default;

    virtual Engine::Event<>& OnTryCatchPlayer() = 0;
    virtual Engine::Event<>& OnStopWalking() = 0;
    virtual Engine::Event<>& OnStopWhenSeePlayer() = 0;
    virtual Engine::Event<>& OnStopToInteract() = 0;
    // Raised with the length in seconds of the custom clip that starts.
    virtual Engine::Event<float>& OnPlayCustomClip() = 0;
    // The walker given to Init.
    virtual IEnemyWalker* EnemyWalker() const = 0;
    virtual Engine::Transform* TransformToCatchPlayer() const = 0;
    virtual void SetTransformToCatchPlayer(Engine::Transform* value) = 0;
    virtual Engine::Animator* Animator() const = 0;
    virtual bool InteractingWithPlayer() const = 0;
    virtual void SetInteractingWithPlayer(bool value) = 0;
    virtual bool Running() const = 0;
    virtual void Init(IEnemyWalker* enemyWalker) = 0;
    virtual void StopToInteract() = 0;
    virtual void StopWalking() = 0;
    virtual void StartWalking(bool run) = 0;
    virtual void StartWalking() = 0;
    virtual Engine::Task<> SeePlayerReaction(Engine::CancellationToken ct) = 0;
    virtual void Sleep() = 0;
    virtual void StartCrouching() = 0;
    virtual void StopCrouching() = 0;
    virtual void StartClimbing(bool climbUp) = 0;
    virtual void StopClimbing() = 0;
    virtual Engine::Task<> GetUp(Engine::CancellationToken ct) = 0;
    virtual void Rest() = 0;
    virtual void OnResurrect() = 0;
    virtual Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips,
                                                   bool walk) = 0;
    virtual Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips, bool walk,
                                                   float time) = 0;
    virtual Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(
        Engine::Transform* transformWhereStop, std::vector<const Engine::AnimationClip*> clips, bool walk,
        float animationTime) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
