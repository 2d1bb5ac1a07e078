#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"

namespace Zundrel::Game::IA::Testing {

// A walker that notes what it is asked; placements move its object at once, smooth moves take
// smoothSeconds of game time first.
class FakeEnemyWalker : public Engine::Component, public IEnemyWalker {
public:
    std::vector<std::string> calls;
    float speed = 0.0f;
    float walk = 1.0f;
    float runSpeed = 3.5f;
    bool running = false;
    float smoothSeconds = 0.0f;

    Engine::Event<>& OnWalkingDestinationReached() override { return reached_; }
    Engine::Event<float>& OnWalkSpeedUpdated() override { return speedUpdated_; }
    Engine::Vector3 Destination() const override { return destination_; }
    Engine::Vector3 Position() const override { return transform().position(); }
    float Speed() const override { return speed; }
    float WalkSpeed() const override { return walk; }
    void SetWalkSpeed(float value) override { walk = value; }
    float RunSpeed() const override { return runSpeed; }
    void SetRunSpeed(float value) override { runSpeed = value; }
    float CrouchSlowSpeed() const override { return 0.7f; }
    void SetCrouchSlowSpeed(float) override {}
    float CrouchFastSpeed() const override { return 0.7f; }
    void SetCrouchFastSpeed(float) override {}
    float RemainingDistanceToDestination() const override { return 0.0f; }
    bool IsRunning() const override { return running; }
    Engine::Task<> MoveToTransform(Engine::Transform& t, Scene::Location) override {
        MoveToTransformInstant(t);
        co_return;
    }
    void MoveToTransformInstant(Engine::Transform& target) override {
        calls.push_back("MoveToTransformInstant");
        transform().SetPositionAndRotation(target.position(), target.rotation());
    }
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& t) override {
        return MoveToTransformSmooth(t, smoothSeconds);
    }
    Engine::Task<> MoveToTransformSmooth(Engine::Transform& t, float seconds) override {
        calls.push_back("MoveToTransformSmooth " +
                        std::to_string(static_cast<int>(seconds * 1000.0f + 0.5f)));
        if (seconds > 0.0f) {
            co_await Engine::Delay(Engine::Seconds(seconds));
        }
        transform().SetPositionAndRotation(t.position(), t.rotation());
    }
    Engine::Task<> MoveToPosition(Engine::Vector3 p) override {
        transform().SetPosition(p);
        co_return;
    }
    void MoveToPositionInstant(Engine::Vector3 p) override { transform().SetPosition(p); }
    void BeginAbility() override { BeginAbility(false); }
    void BeginAbility(bool run) override {
        calls.push_back(run ? "Begin run" : "Begin walk");
        running = run;
        speed = run ? runSpeed : walk;
    }
    void StopAbility() override {
        calls.push_back("Stop");
        speed = 0.0f;
    }
    void OnStartCrouching() override {}
    void OnStopCrouching() override {}
    void OnStartClimbing() override {}
    void OnStopClimbing() override {}
    void OnDie() override {}
    void OnResurrect() override {}
    void SetDestination(const Engine::NavMeshPath&, Engine::Vector3 pos) override { destination_ = pos; }
    void SetDestination(Engine::Vector3 pos) override { destination_ = pos; }

    // The calls noted since the last look, then forgotten.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    Engine::Event<> reached_;
    Engine::Event<float> speedUpdated_;
    Engine::Vector3 destination_{0.0f};
};

}  // namespace Zundrel::Game::IA::Testing
