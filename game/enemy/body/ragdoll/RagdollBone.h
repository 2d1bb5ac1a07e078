#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemy/ai/interface/IBone.h"

namespace Zundrel::Game::Character {

enum class BoneType : int32_t { Head = 0, Body = 1 };

// One physical bone of an enemy's or the player's ragdoll: the rigid body on its object, kinematic until
// the ragdoll lets it go, and the local pose it goes back to.
class RagdollBone final : public Engine::Component, public IBone {
public:
    BoneType boneType = BoneType::Head;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("boneType", &RagdollBone::boneType);
    }

    Character::BoneType GetBoneType() const { return boneType; }
    void SetBoneType(Character::BoneType value) { boneType = value; }

    void Awake() override;

    Engine::Transform& BoneTransform() const override { return transform(); }
    void Initialize() override;
    void RestoreBone() override;
    void PushForce(Engine::Vector3 force, Engine::ForceMode forceMode) override;
    // A bone without a body counts as kinematic: nothing moves it.
    bool Kinematic() const override;
    void SetKinematic(bool value) override;

private:
    Engine::Vector3 originalPosition_{0.0f};
    Engine::Vector3 originalEuler_{0.0f};
    Engine::Ref<Engine::Rigidbody> rb_;
};

}  // namespace Zundrel::Game::Character
