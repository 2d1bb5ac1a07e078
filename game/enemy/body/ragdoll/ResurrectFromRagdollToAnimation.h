#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "game/enemy/ai/interface/IBone.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// One bone's target pose (recorded) and the pose it had when a blend began.
class AnimationInitialBoneTransformData {
public:
    explicit AnimationInitialBoneTransformData(Engine::Transform& boneTransform);

    Engine::Transform* bone;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Vector3 ragdollPosition{0.0f};
    Engine::Quaternion ragdollRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Blends a fallen body's bones back onto a pose recorded earlier, over one second. Clip or scene events
// call its operations; nothing in code does.
class ResurrectFromRagdollToAnimation : public Engine::Component {
public:
    // Runs from 0 to 1 during a blend.
    float blendSpeed = 10.0f;

    // The bones' current local poses become the pose to return to.
    void RecordAnimationData();
    void StartLerping();
    void FinishLerping() { lerping_ = false; }
    // Applies the blend once.
    void LerpToAnimation();

    bool Lerping() const { return lerping_; }

private:
    // One record per bone, in the order of bones_ (a destroyed bone is skipped).
    std::vector<AnimationInitialBoneTransformData> wakeupAnimationData_;
    std::vector<Engine::InterfaceRef<Character::IBone>> bones_;
    bool lerping_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
