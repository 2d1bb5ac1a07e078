#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/RagdollAnimator.h"

namespace Zundrel::Engine {

// The ragdoll facility over the engine's rigid bodies. The animated pose of each bone is its local pose
// when the component starts (the animator moves no bones, so the pose the body was built in is the pose it
// stands in). Out of free fall the bones are pulled each frame towards that pose by (1 - blend) × muscle
// power, or by the follow weight while following; at a blend of 0 with no follow left they are kinematic
// and exactly on the pose.
class PhysicsRagdollAnimator final : public RagdollAnimator {
public:
    Ref<Animator> animator;
    std::vector<Ref<Rigidbody>> bones;
    // The hip bone: how it lies tells the way up; the first bone when empty.
    Ref<Rigidbody> pelvis;
    // What moves to where the body lies; this object when empty.
    Ref<SceneObject> root;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &PhysicsRagdollAnimator::animator);
        f.Field("bones", &PhysicsRagdollAnimator::bones);
        f.Field("pelvis", &PhysicsRagdollAnimator::pelvis);
        f.Field("root", &PhysicsRagdollAnimator::root);
    }

    void Start() override;
    void Update() override;

    void StopAllFades() override;
    void SetBonesKinematic(bool kinematic) override;
    void SetFreeFall(bool freeFall) override;
    bool FreeFall() const override { return freeFall_; }
    void SetRagdollBlend(float blend) override;
    float RagdollBlend() const override { return blend_.value; }
    float MusclePower() const override { return muscle_.value; }
    void SwitchAnimator(bool enabled, float delay) override;
    void FadeMusclePower(float to, float duration, float delay) override;
    void FadeRagdollBlend(float to, float duration, float delay) override;
    void FollowAnimation(float duration, float fullFrom) override;
    void RepositionRootToBody(RagdollGetUpType getUp, uint32_t snapLayers) override;
    RagdollGetUpType CanGetUp(Vector3 worldUp, bool noneAllowed) const override;
    void CrossFadeAnimated(std::string_view stateName, float seconds) override;

private:
    // A value faded linearly from where it stands when the delay is over.
    struct Faded {
        float value = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool running = false;

        void Start(float target, float seconds, float wait);
        void Advance(float dt);
    };
    struct Pose {
        Ref<Rigidbody> body;
        Vector3 localPosition{0.0f};
        Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    void RecordPoseOnce();
    Transform* PelvisTransform() const;
    // Moves every bone towards its animated pose by `weight` (1: onto it).
    void PullTowardsPose(float weight);

    std::vector<Pose> pose_;
    bool recorded_ = false;
    bool freeFall_ = false;
    bool settled_ = false;  // kinematic on the pose until something changes
    Faded blend_{};
    Faded muscle_{1.0f};
    bool switchPending_ = false;
    bool switchTo_ = true;
    float switchLeft_ = 0.0f;
    float followLeft_ = 0.0f;
    float followElapsed_ = 0.0f;
    float followFullFrom_ = 0.0f;
};

}  // namespace Zundrel::Engine
