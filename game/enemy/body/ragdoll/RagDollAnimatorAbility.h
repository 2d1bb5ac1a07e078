#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/ragdoll/RagdollAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/interface/IRagdoll.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// A ragdoll driven by the ragdoll facility: the body falls limp with its muscles fading, and gets up by
// following the animation back, blending physics out and playing the get-up state for the side it lies on.
class RagDollAnimatorAbility : public Engine::Component, public IRagdoll {
public:
    Engine::Ref<Engine::RagdollAnimator> ragdoll;
    float FadeMusclesTo = 0.01f;
    float FadeMusclesDuration = 0.75f;
    std::string TestPlayAnimOnRagdoll;
    uint32_t snapToGroundLayer = 0;
    bool autoInitialize = false;
    std::vector<Engine::Ref<Engine::SceneObject>> enableObjectsOnRestored;
    std::vector<Engine::Ref<Engine::SceneObject>> disableObjectsOnRagdoll;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ragdoll", &RagDollAnimatorAbility::ragdoll);
        f.Field("FadeMusclesTo", &RagDollAnimatorAbility::FadeMusclesTo);
        f.Field("FadeMusclesDuration", &RagDollAnimatorAbility::FadeMusclesDuration);
        f.Field("TestPlayAnimOnRagdoll", &RagDollAnimatorAbility::TestPlayAnimOnRagdoll);
        f.Field("snapToGroundLayer", &RagDollAnimatorAbility::snapToGroundLayer);
        f.Field("autoInitialize", &RagDollAnimatorAbility::autoInitialize);
        f.Field("enableObjectsOnRestored", &RagDollAnimatorAbility::enableObjectsOnRestored);
        f.Field("disableObjectsOnRagdoll", &RagDollAnimatorAbility::disableObjectsOnRagdoll);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize() override;
    void RestoreRagdoll() override;
    void EnableRagdoll() override;
    void EnableRagdoll(DieReason reason) override;
    void TestEnable() { EnableRagdoll(); }

    // The way up the facility gave last (refreshed every frame and when getting up).
    Engine::RagdollGetUpType CanGetUp() const { return canGetUp_; }

private:
    void Unbind();

    Engine::RagdollGetUpType canGetUp_ = Engine::RagdollGetUpType::None;
    Engine::InterfaceRef<IKillable> killableEnemy_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
