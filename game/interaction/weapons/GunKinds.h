#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/interaction/weapons/Gun.h"

namespace Zundrel::Game::Interaction::Weapons {

// Launches a physical projectile from its shoot point towards what the aiming ray hit.
class ProjectilGun : public Gun {
public:
    Engine::AssetRef<Engine::Template> bulletPrefab;
    float shootForce = 30.0f;
    Engine::Ref<Engine::SceneObject> shootPoint;
    Utils::IZundrelFactory* factory = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        Gun::DeclareFields(f);
        f.Field("bulletPrefab", &ProjectilGun::bulletPrefab);
        f.Field("shootForce", &ProjectilGun::shootForce);
        f.Field("shootPoint", &ProjectilGun::shootPoint);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        Gun::DeclareInjections(f);
        f.Inject(&ProjectilGun::factory);
    }

    // The new bullet template, then Recharge(amount).
    void Recharge(std::shared_ptr<const Engine::Template> prefab, int amount) override;
    using Gun::Recharge;

protected:
    void DoShoot(const Engine::RaycastHit& hit) override;
};

// A projectile gun whose start and full loads depend on the difficulty.
class DifficultyModeAmmoGun : public ProjectilGun {
public:
    int ghostAmmo = 20;
    int easyAmmo = 30;
    int mediumAmmo = 20;
    int hardAmmo = 15;
    Zundrel::Data::ISettings* settings = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ProjectilGun::DeclareFields(f);
        f.Field("ghostAmmo", &DifficultyModeAmmoGun::ghostAmmo);
        f.Field("easyAmmo", &DifficultyModeAmmoGun::easyAmmo);
        f.Field("mediumAmmo", &DifficultyModeAmmoGun::mediumAmmo);
        f.Field("hardAmmo", &DifficultyModeAmmoGun::hardAmmo);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        ProjectilGun::DeclareInjections(f);
        f.Inject(&DifficultyModeAmmoGun::settings);
    }

    void Start() override;
};

// Opens a hit trigger in front of the player for the shot interval; what it touches meanwhile reacts.
class ShortRangeGun : public Gun {
public:
    Engine::Ref<Engine::Collider> shootRangeTrigger;
    int shootLayerValue = 18;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        Gun::DeclareFields(f);
        f.Field("shootRangeTrigger", &ShortRangeGun::shootRangeTrigger);
        f.Field("shootLayerValue", &ShortRangeGun::shootLayerValue);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        Gun::DeclareInjections(f);
        f.Inject(&ShortRangeGun::timeAdapter);
    }

    // Switches the trigger off.
    void Awake() override;
    bool Shooting() const { return shooting_; }

protected:
    void DoShoot(const Engine::RaycastHit& hit) override;

private:
    Engine::Task<> CloseTriggerAfterShot();

    bool shooting_ = false;  // the trigger is open
};

}  // namespace Zundrel::Game::Interaction::Weapons
