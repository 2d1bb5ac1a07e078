#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/interface/IEnemyDroppableWeapon.h"

namespace Zundrel::Game::IA::Enemy {

// Swaps the weapon in the enemy's hand for a loose one while the body lies as a ragdoll, and back.
class EnemyElementOutOfRagdollSwitcher : public Engine::Component, public IEnemyDroppableWeapon {
public:
    Engine::Ref<Engine::SceneObject> weaponGraphics;
    Engine::Ref<Engine::SceneObject> weaponOnRagdollGraphics;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("weaponGraphics", &EnemyElementOutOfRagdollSwitcher::weaponGraphics);
        f.Field("weaponOnRagdollGraphics", &EnemyElementOutOfRagdollSwitcher::weaponOnRagdollGraphics);
    }

    void Start() override;
    void OnDestroy() override;

    void ReleaseWeapon() override;
    void EnableWeapon();
    void TakeWeapon() override {}
    Engine::SceneObject* WeaponGraphics() const override { return weaponGraphics.Get(); }
    void SetWeaponGraphics(Engine::SceneObject* value) override { weaponGraphics = value; }
    // Offered to listeners; the switch itself never raises them.
    Engine::Event<>& OnReleaseWeapon() override { return onReleaseWeapon_; }
    Engine::Event<>& OnTakeWeapon() override { return onTakeWeapon_; }

private:
    Engine::InterfaceRef<IKillable> killable_;
    Engine::Event<> onReleaseWeapon_;
    Engine::Event<> onTakeWeapon_;
};

}  // namespace Zundrel::Game::IA::Enemy
