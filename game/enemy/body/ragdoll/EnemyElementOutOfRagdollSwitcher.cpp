/*
 * Shows one of two weapon objects depending on the body's state, driven by the ragdoll events of
 * the killable on the parent object.
 */
#include "game/enemy/body/ragdoll/EnemyElementOutOfRagdollSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zundrel::Game::IA::Enemy {

void EnemyElementOutOfRagdollSwitcher::Start() {
    Engine::Transform* parent = transform().parent();
    // Only the direct parent is asked; without a parent or a killable there, nothing is subscribed
    // and the weapons stay as they are.
    IKillable* killable = parent != nullptr ? parent->Owner().GetComponent<IKillable>() : nullptr;
    if (killable == nullptr) {
        return;
    }
    killable_.Reset(killable);
    killable->OnActiveRagdoll().Add(this, &EnemyElementOutOfRagdollSwitcher::ReleaseWeapon);
    killable->OnRestoreRagdoll().Add(this, &EnemyElementOutOfRagdollSwitcher::EnableWeapon);
}

void EnemyElementOutOfRagdollSwitcher::OnDestroy() {
    // Empty when Start found no killable or the killable is already gone, so there is nothing to
    // unsubscribe from.
    if (IKillable* killable = killable_.Get()) {
        killable->OnActiveRagdoll().Remove(this, &EnemyElementOutOfRagdollSwitcher::ReleaseWeapon);
        killable->OnRestoreRagdoll().Remove(this, &EnemyElementOutOfRagdollSwitcher::EnableWeapon);
    }
    killable_.Reset();
}

void EnemyElementOutOfRagdollSwitcher::ReleaseWeapon() {
    // The two references are checked separately, so a missing object does not stop the other from
    // switching.
    if (Engine::SceneObject* held = weaponGraphics.Get()) {
        held->SetActive(false);
    }
    if (Engine::SceneObject* loose = weaponOnRagdollGraphics.Get()) {
        loose->SetActive(true);
    }
}

void EnemyElementOutOfRagdollSwitcher::EnableWeapon() {
    if (Engine::SceneObject* held = weaponGraphics.Get()) {
        held->SetActive(true);
    }
    if (Engine::SceneObject* loose = weaponOnRagdollGraphics.Get()) {
        loose->SetActive(false);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
