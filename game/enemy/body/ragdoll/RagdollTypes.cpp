/*
 * Registers the ragdoll components under fixed names, so that objects described in data can be
 * given them.
 */
#include "game/enemy/body/ragdoll/RagdollTypes.h"

#include "game/enemy/body/ragdoll/EnemyElementOutOfRagdollSwitcher.h"
#include "game/enemy/body/ragdoll/RagDollAbility.h"
#include "game/enemy/body/ragdoll/RagDollAnimatorAbility.h"
#include "game/enemy/body/ragdoll/RagdollBone.h"
#include "game/enemy/body/ragdoll/ResurrectFromRagdollToAnimation.h"

namespace Zundrel::Game::IA::Enemy {

void RegisterRagdollTypes(Engine::TypeRegistry& registry) {
    // The string, not the class name, is what scene files refer to: a class can be renamed freely,
    // but changing its string breaks scenes that use it.
    registry.RegisterComponent<Character::RagdollBone>("RagdollBone");
    registry.RegisterComponent<Abilities::RagDollAbility>("RagDollAbility");
    registry.RegisterComponent<EnemyRagdoll>("EnemyRagdoll");
    registry.RegisterComponent<Abilities::RagDollAnimatorAbility>("RagDollAnimatorAbility");
    registry.RegisterComponent<HitEnemy::ResurrectFromRagdollToAnimation>("ResurrectFromRagdollToAnimation");
    registry.RegisterComponent<EnemyElementOutOfRagdollSwitcher>("EnemyElementOutOfRagdollSwitcher");
}

}  // namespace Zundrel::Game::IA::Enemy
