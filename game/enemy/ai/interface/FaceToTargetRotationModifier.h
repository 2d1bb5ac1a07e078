/*
 * Keeps a target and an on/off flag, and each frame turns the agent's transform part of the way
 * toward the target's check position. DoFaceToTarget sets both and StopFaceToTarget clears only
 * the flag. Update does nothing while the flag, the agent or the check position is missing.
 */
#pragma once

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/enemy/ai/interface/ITarget.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Turns an enemy standing still toward a target, about the vertical, a share of the way each frame: a
// shooter aiming at the player.
class FaceToTargetRotationModifier : public Engine::Component {
public:
    // The share of the remaining turn per second.
    float rotationSpeed = 0.5f;
    Engine::Ref<Engine::NavMeshAgent> agent;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rotationSpeed", &FaceToTargetRotationModifier::rotationSpeed);
        f.Field("agent", &FaceToTargetRotationModifier::agent);
    }

    // Nothing without a target.
    void DoFaceToTarget(ITarget* target) {
        // A null target leaves a turn already under way as it is.
        if (target != nullptr) {
            target_ = target;
            doRotate_ = true;
        }
    }
    void StopFaceToTarget() { doRotate_ = false; }
    bool Rotating() const { return doRotate_; }

    void Update() override {
        Engine::NavMeshAgent* navAgent = agent.Get();
        ITarget* target = target_.Get();
        Engine::Transform* check = target != nullptr ? target->CheckPosition() : nullptr;
        if (!doRotate_ || navAgent == nullptr || check == nullptr) {
            return;
        }
        Engine::Transform& turned = navAgent->transform();
        Engine::Vector3 direction = check->position() - turned.position();
        // Dropping the height difference keeps the body upright when the target stands higher or
        // lower.
        direction.y = 0.0f;
        // A target directly above or below leaves no direction to look along.
        if (direction == Engine::Vector3(0.0f)) {
            return;
        }
        const Engine::Quaternion wanted = Engine::Math::LookRotation(direction);
        // With speed 0.5 and a 0.02 s frame the share is 0.01; the cap stops a long frame from
        // overshooting.
        const float share = std::min(1.0f, rotationSpeed * world().clock.deltaTime);
        // Blending two rotations linearly shortens the quaternion, so it is brought back to unit
        // length.
        turned.SetRotation(glm::normalize(glm::lerp(turned.rotation(), wanted, share)));
    }

private:
    Engine::InterfaceRef<ITarget> target_;
    bool doRotate_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
