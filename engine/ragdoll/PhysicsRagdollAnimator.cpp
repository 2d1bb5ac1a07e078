/*
 * Blends a ragdoll's bones between physics and a recorded local pose. Callers set targets through
 * the fade, follow and switch methods; Update advances those timers and turns them into one
 * weight, which PullTowardsPose applies to the bones in pose_. The settled_ flag lets Update skip
 * the work once the bones are kinematic and on the pose, so a method that starts a change away
 * from that state has to clear it. To stand a body up, CanGetUp tells the lying side that
 * RepositionRootToBody needs to turn the root.
 */
#include "engine/ragdoll/PhysicsRagdollAnimator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace Zundrel::Engine {

namespace {

// How far below the hips the ground is looked for.
constexpr float kGroundSearch = 3.0f;
// Hips whose up is this close to the world's up stand rather than lie.
constexpr float kStandingCosine = 0.7f;

}  // namespace

void PhysicsRagdollAnimator::Faded::Start(float target, float seconds, float wait) {
    to = target;
    duration = seconds;
    delay = wait;
    elapsed = 0.0f;
    running = true;
    // With neither delay nor duration the target is taken at once, so a getter called before the
    // next Update already returns it.
    if (delay <= 0.0f && duration <= 0.0f) {
        value = to;
        running = false;
    }
}

void PhysicsRagdollAnimator::Faded::Advance(float dt) {
    if (!running) {
        return;
    }
    if (delay > 0.0f) {
        delay -= dt;
        if (delay > 0.0f) {
            return;
        }
        // The part of the frame left after the delay goes into the fade: a delay of 0.05 with a dt
        // of 0.08 leaves 0.03.
        dt = -delay;
        delay = 0.0f;
        elapsed = 0.0f;
    }
    // The start value is read at the first step, so a fade that replaces a half-done one goes on
    // from the value reached.
    if (elapsed == 0.0f) {
        from = value;
    }
    elapsed += dt;
    // A zero duration lands on the target here and never reaches the division below.
    if (duration <= 0.0f || elapsed >= duration) {
        value = to;
        running = false;
        return;
    }
    value = from + (to - from) * (elapsed / duration);
}

void PhysicsRagdollAnimator::Start() {
    RecordPoseOnce();
}

// The first call fixes the pose: later changes to `bones` are not picked up, and empty references
// are left out, so pose_ can be shorter than `bones`.
void PhysicsRagdollAnimator::RecordPoseOnce() {
    if (recorded_) {
        return;
    }
    recorded_ = true;
    pose_.clear();
    pose_.reserve(bones.size());
    for (const Ref<Rigidbody>& bone : bones) {
        if (Rigidbody* body = bone.Get()) {
            pose_.push_back({bone, body->transform().localPosition(), body->transform().localRotation()});
        }
    }
}

Transform* PhysicsRagdollAnimator::PelvisTransform() const {
    if (Rigidbody* hips = pelvis.Get()) {
        return &hips->transform();
    }
    for (const Ref<Rigidbody>& bone : bones) {
        if (Rigidbody* body = bone.Get()) {
            return &body->transform();
        }
    }
    return nullptr;
}

void PhysicsRagdollAnimator::StopAllFades() {
    blend_.running = false;
    muscle_.running = false;
    switchPending_ = false;
    followLeft_ = 0.0f;
}

void PhysicsRagdollAnimator::SetBonesKinematic(bool kinematic) {
    RecordPoseOnce();
    // Releasing the bones clears the flag, so at a blend of 0 the next Update outside free fall
    // makes them kinematic again.
    settled_ = settled_ && kinematic;
    for (const Pose& p : pose_) {
        if (Rigidbody* body = p.body.Get()) {
            body->isKinematic = kinematic;
        }
    }
}

// Leaves the bones kinematic or not, as they were. Clearing settled_ makes Update put them back on
// the pose if free fall ends at a blend of 0.
void PhysicsRagdollAnimator::SetFreeFall(bool freeFall) {
    freeFall_ = freeFall;
    settled_ = false;
}

void PhysicsRagdollAnimator::SetRagdollBlend(float blend) {
    settled_ = false;
    // A fade still running would overwrite the value at the next Update.
    blend_.running = false;
    blend_.value = blend;
}

// A call without delay also drops a pending switch; Update carries out a delayed one through this
// same path.
void PhysicsRagdollAnimator::SwitchAnimator(bool enabled, float delay) {
    if (delay <= 0.0f) {
        switchPending_ = false;
        if (Animator* a = animator.Get()) {
            a->SetEnabled(enabled);
        }
        return;
    }
    switchPending_ = true;
    switchTo_ = enabled;
    switchLeft_ = delay;
}

// settled_ can stay set, because a settled body's Update returns before it reads the muscle power.
void PhysicsRagdollAnimator::FadeMusclePower(float to, float duration, float delay) {
    muscle_.Start(to, duration, delay);
}

void PhysicsRagdollAnimator::FadeRagdollBlend(float to, float duration, float delay) {
    settled_ = false;
    blend_.Start(to, duration, delay);
}

void PhysicsRagdollAnimator::FollowAnimation(float duration, float fullFrom) {
    settled_ = false;
    followLeft_ = duration;
    followElapsed_ = 0.0f;
    followFullFrom_ = fullFrom;
}

void PhysicsRagdollAnimator::Update() {
    const float dt = world().clock.deltaTime;
    blend_.Advance(dt);
    muscle_.Advance(dt);
    if (switchPending_) {
        switchLeft_ -= dt;
        if (switchLeft_ <= 0.0f) {
            SwitchAnimator(switchTo_, 0.0f);
        }
    }
    float followWeight = 0.0f;
    if (followLeft_ > 0.0f) {
        followElapsed_ += dt;
        followLeft_ -= dt;
        // With followFullFrom_ at 0.5, 0.1 seconds in gives a weight of 0.2.
        followWeight = followFullFrom_ > 0.0f ? std::min(1.0f, followElapsed_ / followFullFrom_) : 1.0f;
    }
    if (freeFall_) {
        return;
    }
    const float blend = std::clamp(blend_.value, 0.0f, 1.0f);
    if (blend <= 0.0f && followLeft_ <= 0.0f) {
        if (!settled_) {
            SetBonesKinematic(true);
            PullTowardsPose(1.0f);
            // Set last, since SetBonesKinematic leaves a cleared flag cleared.
            settled_ = true;
        }
        return;
    }
    settled_ = false;
    // The stronger pull wins: blend 0.25 and muscle 0.8 give 0.75 × 0.8 = 0.6, which beats a
    // follow weight of 0.2.
    PullTowardsPose(std::max(followWeight, (1.0f - blend) * std::clamp(muscle_.value, 0.0f, 1.0f)));
}

void PhysicsRagdollAnimator::PullTowardsPose(float weight) {
    if (weight <= 0.0f) {
        return;
    }
    RecordPoseOnce();
    for (const Pose& p : pose_) {
        Rigidbody* body = p.body.Get();
        if (body == nullptr) {
            continue;
        }
        Transform& t = body->transform();
        if (weight >= 1.0f) {
            t.SetLocalPosition(p.localPosition);
            t.SetLocalRotation(p.localRotation);
        } else {
            t.SetLocalPosition(glm::mix(t.localPosition(), p.localPosition, weight));
            t.SetLocalRotation(glm::slerp(t.localRotation(), p.localRotation, weight));
        }
    }
}

void PhysicsRagdollAnimator::RepositionRootToBody(RagdollGetUpType getUp, uint32_t snapLayers) {
    Transform* hips = PelvisTransform();
    if (hips == nullptr) {
        return;
    }
    Transform& moved = root ? root->transform() : transform();
    struct Placed {
        Transform* bone;
        Vector3 position;
        Quaternion rotation;
    };
    // World poses are saved before the root moves, because bones below it in the hierarchy would
    // be carried along.
    std::vector<Placed> placed;
    placed.reserve(pose_.size());
    for (const Pose& p : pose_) {
        if (Rigidbody* body = p.body.Get()) {
            placed.push_back(
                {&body->transform(), body->transform().position(), body->transform().rotation()});
        }
    }

    const Vector3 lying = hips->position();
    // Without a ground hit the root keeps its own height.
    Vector3 target{lying.x, moved.position().y, lying.z};
    if (const RaycastHit ground = Physics::Raycast(world(), lying, -Math::kUp, kGroundSearch, snapLayers)) {
        target.y = ground.point.y;
    }
    // The hips' up runs towards the head. Flattened, it gives the heading: a body on its back
    // rises facing its feet, hence the minus, and one face down rises facing its head.
    // Near-vertical hips give no heading, so the rotation stays.
    Vector3 spine = hips->up();
    spine.y = 0.0f;
    moved.SetPosition(target);
    if (glm::length(spine) > 1e-3f) {
        const Vector3 facing = glm::normalize(getUp == RagdollGetUpType::FromBack ? -spine : spine);
        moved.SetRotation(Math::LookRotation(facing));
    }
    for (const Placed& p : placed) {
        p.bone->SetPosition(p.position);
        p.bone->SetRotation(p.rotation);
    }
}

RagdollGetUpType PhysicsRagdollAnimator::CanGetUp(Vector3 worldUp, bool noneAllowed) const {
    const Transform* hips = PelvisTransform();
    if (hips == nullptr) {
        return noneAllowed ? RagdollGetUpType::None : RagdollGetUpType::FromFacedown;
    }
    if (noneAllowed && glm::dot(hips->up(), worldUp) > kStandingCosine) {
        return RagdollGetUpType::None;
    }
    // Lying on the back, the chest faces the sky.
    return glm::dot(hips->forward(), worldUp) >= 0.0f ? RagdollGetUpType::FromBack
                                                      : RagdollGetUpType::FromFacedown;
}

void PhysicsRagdollAnimator::CrossFadeAnimated(std::string_view stateName, float seconds) {
    if (Animator* a = animator.Get()) {
        a->CrossFadeInFixedTime(stateName, seconds);
    }
}

}  // namespace Zundrel::Engine
