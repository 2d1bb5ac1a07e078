/*
 * Lets code that steers the camera rig run without a rig. The desired rotation is the only state:
 * it is stored and read back, and no other method changes it. Attaching and following return tasks
 * that are already complete, so a caller awaiting them goes straight on, while the transforms
 * handed in stay where they are.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Player::Testing {

// The camera rig's movement for tests: keeps the desired rotation it is given; every move ends at once.
class FakePlayerCameraMovement : public IPlayerCameraMovement {
public:
    Engine::Vector2 desired{0.0f};

    void SetDesiredRotation(Engine::Vector2 rotation) override { desired = rotation; }
    Engine::Vector2 DesiredRotation() const override { return desired; }
    void ForceRotation() override {}
    void StartSmoothCamera() override {}
    // The three helpers are null, so code under test that reaches for them through this fake must
    // cope with their absence.
    Environment::FollowRagdoll* FollowRagdoll() const override { return nullptr; }
    Environment::LookAtTransform* LookAt() const override { return nullptr; }
    Environment::FollowTransformSmooth* FollowSmooth() const override { return nullptr; }
    void LookAtTarget(Engine::Transform&) override {}
    // Neither the offset nor the duration is used or kept, so a test cannot learn from here what
    // was attached.
    Engine::Task<> AttachToTransform(Engine::Transform&, Engine::Vector3, float,
                                     Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> AttachToTransformAndCopy(Engine::Transform&, Engine::Vector3, float,
                                            Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> SetTransformToFollow(Engine::Transform&, Engine::Vector3, float,
                                        Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void UpdateMovement() override {}
    // Orbit input is dropped and does not add to `desired`.
    void DoOrbit(Engine::Vector2) override {}
    void SetCameraLimits(ICameraParameters*) override {}
};

}  // namespace Zundrel::Game::Player::Testing
