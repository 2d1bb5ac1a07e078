/*
 * Records a chosen set of animator calls as text in a list the test supplies, and answers
 * animation requests with tasks that are already complete. Init and SetTransformToCatchPlayer
 * store the pointers that EnemyWalker and TransformToCatchPlayer return later, both null until
 * then. Nothing here raises the events, so a test does so through their accessors.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Testing {

// The enemy's animator facade for tests: notes the calls the AI makes ("Init", "StopWalking", ...).
class FakeEnemyAnimator : public Engine::Component, public Enemy::Abilities::IEnemyAnimator {
public:
    // Borrowed, so the vector must outlive its use here. While this is null, calls go unrecorded.
    // Pointing it at the same vector as a FakeEnemyWalker gives one list that shows the order of
    // calls across both.
    std::vector<std::string>* calls = nullptr;

    Engine::Event<>& OnTryCatchPlayer() override { return e_[0]; }
    Engine::Event<>& OnStopWalking() override { return e_[1]; }
    Engine::Event<>& OnStopWhenSeePlayer() override { return e_[2]; }
    Engine::Event<>& OnStopToInteract() override { return e_[3]; }
    Engine::Event<float>& OnPlayCustomClip() override { return clip_; }
    IEnemyWalker* EnemyWalker() const override { return walker_; }
    Engine::Transform* TransformToCatchPlayer() const override { return catchTransform_; }
    void SetTransformToCatchPlayer(Engine::Transform* value) override { catchTransform_ = value; }
    Engine::Animator* Animator() const override { return nullptr; }
    bool InteractingWithPlayer() const override { return false; }
    void SetInteractingWithPlayer(bool) override {}
    bool Running() const override { return false; }
    void Init(IEnemyWalker* enemyWalker) override {
        walker_ = enemyWalker;
        Note("Init");
    }
    void StopToInteract() override { Note("StopToInteract"); }
    void StopWalking() override { Note("StopWalking"); }
    // Both overloads leave the same line, so the list does not tell which one ran or which flag
    // was passed.
    void StartWalking(bool) override { Note("StartWalking"); }
    void StartWalking() override { Note("StartWalking"); }
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void Sleep() override {}
    void StartCrouching() override {}
    void StopCrouching() override {}
    void StartClimbing(bool) override {}
    void StopClimbing() override {}
    Engine::Task<> GetUp(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    void Rest() override {}
    void OnResurrect() override { Note("OnResurrect"); }
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*>, bool) override {
        // The clips and the flag are ignored, so an empty list also gives true.
        return Engine::FromResult(true);
    }
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*>, bool, float) override {
        return Engine::FromResult(true);
    }
    Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(Engine::Transform*,
                                                             std::vector<const Engine::AnimationClip*>, bool,
                                                             float) override {
        return Engine::FromResult(true);
    }

private:
    void Note(const std::string& line) {
        if (calls != nullptr) {
            // The prefix tells these lines from the walker's, which have none: Init is stored as
            // "animator Init".
            calls->push_back("animator " + line);
        }
    }
    // One slot for each accessor that returns a plain event, indexed 0 to 3; another such event
    // needs a larger array as well as its own index.
    Engine::Event<> e_[4];
    Engine::Event<float> clip_;
    IEnemyWalker* walker_ = nullptr;
    Engine::Transform* catchTransform_ = nullptr;
};

}  // namespace Zundrel::Game::IA::Testing
