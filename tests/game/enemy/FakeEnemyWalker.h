/*
 * Puts its object straight at the place it is sent to and returns completed tasks, so a test needs
 * no navigation or passing of time. The awaitable moves all end in MoveToTransformInstant or
 * MoveToPositionInstant, the two methods that write the transform. SetDestination stores a point
 * without moving the object or raising onReached, so the test raises the arrival itself. Ability,
 * death, resurrection, smooth-move and path-based destination calls leave a line in the list;
 * plain placements, speed setters and crouch or climb calls do not.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"

namespace Zundrel::Game::IA::Testing {

// An enemy's walker for tests: placements move its object at once; every other call is noted in calls
// ("BeginAbility", "StopAbility", "SetDestination x,y,z", "MoveToTransformSmooth 1500", "OnDie", ...) when
// calls is set.
class FakeEnemyWalker : public Engine::Component, public IEnemyWalker {
public:
    // Borrowed and optional: null turns recording off, and a list that is set must outlive its use
    // here.
    std::vector<std::string>* calls = nullptr;
    bool running = false;

    Engine::Event<>& OnWalkingDestinationReached() override { return onReached; }
    Engine::Event<float>& OnWalkSpeedUpdated() override { return onSpeed_; }
    Engine::Vector3 Destination() const override { return destination; }
    Engine::Vector3 Position() const override { return transform().position(); }
    float Speed() const override { return speed; }
    float WalkSpeed() const override { return walkSpeed; }
    void SetWalkSpeed(float value) override { walkSpeed = value; }
    float RunSpeed() const override { return runSpeed; }
    void SetRunSpeed(float value) override { runSpeed = value; }
    float CrouchSlowSpeed() const override { return crouchSlowSpeed; }
    void SetCrouchSlowSpeed(float value) override { crouchSlowSpeed = value; }
    float CrouchFastSpeed() const override { return crouchFastSpeed; }
    void SetCrouchFastSpeed(float value) override { crouchFastSpeed = value; }
    // Zero whatever destination holds, so code that checks the distance sees an arrival even right
    // after SetDestination.
    float RemainingDistanceToDestination() const override { return 0.0f; }
    bool IsRunning() const override { return running; }
    Engine::Task<> MoveToTransform(Engine::Transform& transformToMove, Scene::Location) override {
        // The location is ignored. The target's pose is read once, now, so later movement of the
        // target is not followed.
        MoveToTransformInstant(transformToMove);
        return Engine::CompletedTask();
    }
    void MoveToTransformInstant(Engine::Transform& target) override {
        transform().SetPositionAndRotation(target.position(), target.rotation());
    }
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove) override {
        Note("MoveToTransformSmooth");
        // The location only fills the parameter, since MoveToTransform does not read it.
        return MoveToTransform(transformToMove, Scene::Location::Initial);
    }
    Engine::Task<> MoveToPosition(Engine::Vector3 position) override {
        MoveToPositionInstant(position);
        return Engine::CompletedTask();
    }
    // Passes on a position alone, whereas the transform-based moves set the rotation too.
    void MoveToPositionInstant(Engine::Vector3 position) override { transform().SetPosition(position); }
    void BeginAbility(bool run) override {
        // Keeps the last value given: StopAbility does not clear it, so IsRunning stays true after
        // a run has been stopped.
        running = run;
        Note(run ? "BeginAbility(run)" : "BeginAbility");
    }
    void BeginAbility() override { BeginAbility(false); }
    void StopAbility() override { Note("StopAbility"); }
    void OnStartCrouching() override {}
    void OnStopCrouching() override {}
    void OnStartClimbing() override {}
    void OnStopClimbing() override {}
    void OnDie() override { Note("OnDie"); }
    void OnResurrect() override { Note("OnResurrect"); }
    void SetDestination(const Engine::NavMeshPath&, Engine::Vector3 pos) override {
        destination = pos;
        // The casts cut toward zero, so (1.9, 0, -2.7) is noted as "SetDestination 1,0,-2", while
        // destination keeps the full values.
        Note("SetDestination " + std::to_string(static_cast<int>(pos.x)) + "," +
             std::to_string(static_cast<int>(pos.y)) + "," + std::to_string(static_cast<int>(pos.z)));
    }
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& transformToMove, float seconds) override {
        // Noted in whole milliseconds. Adding a half before the cast rounds to the nearest for
        // values from zero up: 1.5 seconds becomes 1500.5 and is written as 1500.
        Note("MoveToTransformSmooth " + std::to_string(static_cast<int>(seconds * 1000.0f + 0.5f)));
        return MoveToTransform(transformToMove, Scene::Location::Initial);
    }
    // This overload leaves no line in the list, so a test checks it through destination.
    void SetDestination(Engine::Vector3 targetPos) override { destination = targetPos; }

    Engine::Event<> onReached;
    // Independent of walkSpeed, runSpeed and running; beginning a run does not change it.
    float speed = 0.0f;  // what Speed answers
    Engine::Vector3 destination{0.0f};
    float walkSpeed = 1.0f;
    float runSpeed = 3.5f;
    float crouchSlowSpeed = 0.7f;
    float crouchFastSpeed = 0.7f;

private:
    void Note(const std::string& line) {
        if (calls != nullptr) {
            calls->push_back(line);
        }
    }
    Engine::Event<float> onSpeed_;
};

}  // namespace Zundrel::Game::IA::Testing
