#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/world/interface/FollowTransformSmooth.h"

// The followers the player's camera rig is built from.
namespace Zundrel::Game::Environment {

// Follows its default target smoothly, without offset; while attached it follows another target with an
// offset, turns with it, and locks onto it once within 0.3 units of the target itself (not of target plus
// offset, so a long offset never locks).
class SmoothTransformFollower final : public FollowTransformSmooth {
public:
    Engine::Ref<Engine::SceneObject> transformToFollow;
    float smoothTime = 0.1f;  // seconds

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToFollow", &SmoothTransformFollower::transformToFollow);
        f.Field("smoothTime", &SmoothTransformFollower::smoothTime, Engine::kNotNegative);
    }

    float SmoothTime() const { return smoothTime; }
    void SetSmoothTime(float value) { smoothTime = value; }
    bool Attached() const { return attached_; }
    Engine::Transform* CurrentTransformToFollow() const;

    void Start() override;
    void LateUpdate() override;

    Engine::Task<> AttachToTransform(Engine::Transform& transformToAttach, Engine::Vector3 offset,
                                     float attachTime, Engine::CancellationToken cancellationToken) override;
    Engine::Task<> AttachToTransformAndCopy(Engine::Transform& transformToAttach, Engine::Vector3 offset,
                                            float attachTime,
                                            Engine::CancellationToken cancellationToken) override;
    Engine::Task<> SetTransformToFollow(Engine::Transform& transformToAttach, Engine::Vector3 offset,
                                        float attachTime,
                                        Engine::CancellationToken cancellationToken) override;
    void Disattach() override;
    void JumpToTarget() override;
    void SetTransformToFollowPosition(Engine::Vector3 pos) override;

private:
    // Sets the new target and offset and starts the move there; copyRotation also turns to it.
    Engine::Tween BeginAttach(Engine::Transform& target, Engine::Vector3 offset, float attachTime,
                              bool copyRotation);

    Engine::Ref<Engine::SceneObject> currentTransformToFollow_;
    Engine::Vector3 velocity_{0.0f};      // the smoothing's running state, kept between frames
    Engine::Vector3 followOffset_{0.0f};  // used while attached
    bool attached_ = false;
};

// Carries its object with a bone of the player's ragdoll, pose for pose, each physics step while enabled.
class RagdollFollower final : public FollowRagdoll {
public:
    Engine::Ref<Engine::SceneObject> transformToFollow;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToFollow", &RagdollFollower::transformToFollow);
    }

    void StartCamera() override;
    void FixedUpdate() override;
};

// Turns its object towards a target after every frame's updates, world up kept up.
class TransformLookAt final : public LookAtTransform {
public:
    Engine::Ref<Engine::SceneObject> transformToFollow;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToFollow", &TransformLookAt::transformToFollow);
    }

    void SetTransformToFollow(Engine::Transform* t) override;
    void LateUpdate() override;
};

}  // namespace Zundrel::Game::Environment
