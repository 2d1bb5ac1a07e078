#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/ICrouch.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Crouches the enemy while it stands inside any trigger volume tagged "Crouch" (volumes may overlap).
class CrouchAbility : public Engine::Component, public ICrouch {
public:
    template <class F>
    static void DeclareFields(F&) {}

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // Forgets the volumes and stands the enemy up; at every start of the AI.
    void StartAbility() override;

    size_t VolumesInside() const { return colliders_.size(); }

private:
    void StartCrouching();
    void StopCrouching();
    // The walker's pace after each change, in the trace.
    void TracePace(std::string_view what) const;

    Engine::InterfaceRef<IEnemyAnimator> enemyAnimator_;
    Engine::InterfaceRef<IEnemyWalker> enemyWalker_;
    std::vector<Engine::Ref<Engine::Collider>> colliders_;  // no duplicates
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
