#pragma once

namespace Zundrel {

// Why a body died; the ragdoll pushes the bones for a general death.
enum class DieReason { GENERAL = 0 };

}  // namespace Zundrel

namespace Zundrel::Game::IA::Enemy::Abilities {

// A body's ragdoll switch.
class IRagdoll {
public:
    virtual ~IRagdoll() = default;

    virtual void EnableRagdoll() = 0;
    virtual void EnableRagdoll(DieReason reason) = 0;
    virtual void RestoreRagdoll() = 0;
    virtual void Initialize() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
