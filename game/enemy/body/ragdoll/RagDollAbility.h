#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "game/enemy/ai/interface/IBone.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/interface/IRagdoll.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// A ragdoll of plain physical bones: every bone on the object and below, kinematic while the body is
// animated, handed to physics by EnableRagdoll and put back on its pose by RestoreRagdoll.
class RagDollAbility : public Engine::Component, public IRagdoll {
public:
    void Initialize() override;
    void RestoreRagdoll() override;
    void EnableRagdoll() override;
    // A reason alone changes nothing here.
    void EnableRagdoll(DieReason reason) override;
    void TestEnable() { EnableRagdoll(); }

    // The bones found by the last Initialize that still exist.
    std::vector<Character::IBone*> Bones() const;

private:
    std::vector<Engine::InterfaceRef<Character::IBone>> bones_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities

// The enemy's ragdoll: falls when its life raises OnActiveRagdoll and gets up on OnRestoreRagdoll.
class EnemyRagdoll : public Zundrel::Game::IA::Enemy::Abilities::RagDollAbility {
public:
    void Initialize() override;
    void OnDestroy() override;

private:
    Zundrel::Engine::InterfaceRef<Zundrel::Game::IA::Enemy::IKillable> killableEnemy_;
};
