#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Character {

// One physical bone of a ragdoll.
class IBone {
public:
    virtual ~IBone() = default;

    virtual Engine::Transform& BoneTransform() const = 0;
    // Takes its body, remembers its local pose, becomes kinematic, tagged "Body" on the layer "Ragdoll".
    virtual void Initialize() = 0;
    // Kinematic again and back to the remembered local pose.
    virtual void RestoreBone() = 0;
    virtual void PushForce(Engine::Vector3 force, Engine::ForceMode forceMode) = 0;
    virtual bool Kinematic() const = 0;
    virtual void SetKinematic(bool value) = 0;
};

}  // namespace Zundrel::Game::Character
