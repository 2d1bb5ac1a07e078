/*
 * Blends a fallen body from its ragdoll pose back to a recorded one. RecordAnimationData has to
 * run first, while the bones hold the pose to return to. StartLerping then freezes the bones,
 * stores where they lie and starts a tween of blendSpeed, and LerpToAnimation applies the current
 * mix.
 */
#include "game/enemy/body/ragdoll/ResurrectFromRagdollToAnimation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

AnimationInitialBoneTransformData::AnimationInitialBoneTransformData(Engine::Transform& boneTransform)
    : bone(&boneTransform),
      position(boneTransform.localPosition()),
      rotation(boneTransform.localRotation()) {}

void ResurrectFromRagdollToAnimation::RecordAnimationData() {
    bones_.clear();
    wakeupAnimationData_.clear();
    for (Character::IBone* bone : gameObject().GetComponentsInChildren<Character::IBone>(true)) {
        // Both lists grow together, so one index means the same bone in each; the loops below rely
        // on that.
        bones_.emplace_back(bone);
        wakeupAnimationData_.emplace_back(bone->BoneTransform());
    }
}

void ResurrectFromRagdollToAnimation::StartLerping() {
    // A blend weight rather than a rate: 0 is the ragdoll pose, 1 the recorded one.
    blendSpeed = 0.0f;
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        // The callbacks hold a checked reference instead of this, as the tween may outlive the
        // component.
        const Engine::Ref<ResurrectFromRagdollToAnimation> self(this);
        tweens
            ->To([self] { return self ? self->blendSpeed : 1.0f; },
                 [self](float value) {
                     if (self) {
                         self->blendSpeed = value;
                     }
                 },
                 1.0f, 1.0f)
            .SetTarget(this)
            .OnComplete([self] {
                if (self) {
                    self->FinishLerping();
                }
            });
    }
    for (size_t i = 0; i < wakeupAnimationData_.size(); ++i) {
        if (!bones_[i]) {
            continue;
        }
        AnimationInitialBoneTransformData& data = wakeupAnimationData_[i];
        // Made kinematic before the pose is read, so physics does not move the bone away from the
        // stored start.
        if (auto* body = data.bone->Owner().GetComponent<Engine::Rigidbody>()) {
            body->isKinematic = true;
        }
        data.ragdollPosition = data.bone->localPosition();
        data.ragdollRotation = data.bone->localRotation();
    }
    lerping_ = true;
}

void ResurrectFromRagdollToAnimation::LerpToAnimation() {
    const float t = std::clamp(blendSpeed, 0.0f, 1.0f);
    for (size_t i = 0; i < wakeupAnimationData_.size(); ++i) {
        if (!bones_[i]) {
            continue;
        }
        const AnimationInitialBoneTransformData& data = wakeupAnimationData_[i];
        // For example, a ragdoll x of 4 and a recorded x of 2 give 3.5 at t = 0.25.
        data.bone->SetLocalPosition(glm::mix(data.ragdollPosition, data.position, t));
        data.bone->SetLocalRotation(glm::slerp(data.ragdollRotation, data.rotation, t));
    }
}

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
