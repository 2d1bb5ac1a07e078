/*
 * Records which hit a reaction asks for and leaves the test to decide when and how that hit ends.
 * The task-returning overrides turn their arguments into one line and pass it to Call, which notes
 * it and hands back the task of a new completion source. Finish and Fail then settle the newest
 * source, so a test ends one hit before it starts the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "game/enemy/body/damage/EnemyHitter.h"

namespace Zundrel::Game::IA::Enemy::Testing {

// The hitter for the reaction tests: each call is noted in `calls` ("GetHit stunned 0 5", whole seconds)
// and its task stays running until the test ends it with Finish or Fail.
class FakeHitter final : public Abilities::EnemyHitter {
public:
    std::vector<std::string> calls;
    // HitExplode adds no entry here, so after one of those the indexes of times and calls no
    // longer match.
    std::vector<float> times;  // the dead time of each call, unrounded

    // Ends the newest hit only. With none running it marks the test as failed but lets it go on,
    // so a call also checks that a hit really was started.
    void Finish() {
        if (Running()) {
            sources_.back().SetResult();
        } else {
            ADD_FAILURE() << "no hit runs";
        }
    }
    void Fail() {
        if (Running()) {
            sources_.back().SetException(std::make_exception_ptr(std::runtime_error("the hit failed")));
        } else {
            ADD_FAILURE() << "no hit runs";
        }
    }
    // Tests for an empty list first, since back() on an empty vector is undefined.
    bool Running() const { return !sources_.empty() && !sources_.back().IsCompleted(); }

    void HitExplode() override { calls.push_back("HitExplode"); }
    Engine::Task<> GetDeadlyHit(const Engine::AnimationClip* clipDead,
                                const Engine::AnimationClip* clipRecover, bool ragdol,
                                float diedTime) override {
        return Call("GetDeadlyHit clips " + Name(clipDead) + " " + Name(clipRecover) + " " + Flag(ragdol),
                    diedTime);
    }
    Engine::Task<> GetDeadlyHit(std::string deadState, const Engine::AnimationClip* clipRecover, bool ragdol,
                                float diedTime) override {
        return Call("GetDeadlyHit state " + deadState + " " + Name(clipRecover) + " " + Flag(ragdol),
                    diedTime);
    }
    Engine::Task<> GetDeadlyHit(std::string hitState, std::string recoverState, bool ragdol, float diedTime,
                                float timeToDieOnHit) override {
        // The time to die is rounded with halves away from zero, so 0.5 is noted as 1, and -1
        // stays -1.
        return Call("GetDeadlyHit states " + hitState + " " + recoverState + " " + Flag(ragdol) + " " +
                        std::to_string(std::lround(timeToDieOnHit)),
                    diedTime);
    }
    Engine::Task<> GetDeadlyHit(bool ragdol, std::string animOnHit, float diedTime) override {
        // The quotes keep an empty name visible, as in "anim 1 '' 4".
        return Call("GetDeadlyHit anim " + Flag(ragdol) + " '" + animOnHit + "'", diedTime);
    }
    Engine::Task<> GetDeadlyHit(std::string animatorParameter, bool ragdol, float diedTime) override {
        return Call("GetDeadlyHit bool " + animatorParameter + " " + Flag(ragdol), diedTime);
    }
    Engine::Task<> GetHit(std::string animatorParameter, bool ragdoll, float diedTime) override {
        return Call("GetHit " + animatorParameter + " " + Flag(ragdoll), diedTime);
    }

private:
    static std::string Name(const Engine::AnimationClip* clip) {
        return clip != nullptr ? clip->name : "none";
    }
    static std::string Flag(bool on) { return on ? "1" : "0"; }
    Engine::Task<> Call(const std::string& call, float diedTime) {
        calls.push_back(call + " " + std::to_string(std::lround(diedTime)));
        times.push_back(diedTime);
        sources_.emplace_back();
        return sources_.back().GetTask();
    }

    std::vector<Engine::TaskCompletionSource<>> sources_;
};

}  // namespace Zundrel::Game::IA::Enemy::Testing
