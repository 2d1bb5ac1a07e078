#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Environment {

// Moves its object after a followed transform every frame with smooth damping; the player's camera rig
// follows the eye point with it, or another transform while attached.
class FollowTransformSmooth : public Engine::Component {
public:
    // Follows the transform plus offset and ends attached.
    virtual Engine::Task<> AttachToTransform(Engine::Transform& transformToAttach, Engine::Vector3 offset,
                                             float attachTime,
                                             Engine::CancellationToken cancellationToken) = 0;
    // The same, also turning to the transform's orientation.
    virtual Engine::Task<> AttachToTransformAndCopy(Engine::Transform& transformToAttach,
                                                    Engine::Vector3 offset, float attachTime,
                                                    Engine::CancellationToken cancellationToken) = 0;
    // Follows a new transform without changing the attached state.
    virtual Engine::Task<> SetTransformToFollow(Engine::Transform& transformToAttach, Engine::Vector3 offset,
                                                float attachTime,
                                                Engine::CancellationToken cancellationToken) = 0;
    // Back to the editor-set transform, not attached.
    virtual void Disattach() = 0;
    virtual void JumpToTarget() = 0;
    // Sets the local position of the editor-set followed transform.
    virtual void SetTransformToFollowPosition(Engine::Vector3 pos) = 0;
};

// Carries the camera with the player's ragdoll after a death.
class FollowRagdoll : public Engine::Component {
public:
    // Turns to the followed bone, moves there in 0.1 s, then copies its pose every physics step.
    virtual void StartCamera() = 0;
};

// Keeps its object turned towards a transform each frame.
class LookAtTransform : public Engine::Component {
public:
    virtual void SetTransformToFollow(Engine::Transform* t) = 0;
};

}  // namespace Zundrel::Game::Environment
