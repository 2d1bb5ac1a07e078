/*
 * Offers small components that each add one effect to a springing trap. They sit on the trap's own
 * object, subscribe through the shared base and do not know of one another, so several can be
 * combined on one trap. The sound, particle, object and body effects are skipped when the thing
 * they act through is unset.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/interaction/interface/ITrap.h"

namespace Zundrel::Game::Interaction::Weapons {

// Base of what a trap does when it springs: it hears the trap on its own object from its start on.
class OnTrappableEnterTrap : public Engine::Component {
public:
    // A subclass with its own Start or OnDestroy must call the base version, or it is never
    // subscribed or never removed.
    void Start() override;
    void OnDestroy() override;
    // Called on each springing; trappable is null when the trap was forced, so test it before use.
    virtual void TrapTrappable(IA::Enemy::HitEnemy::ITrappable* trappable) = 0;

private:
    Engine::InterfaceRef<ITrap> trap_;
};

// The trappable that sprang the trap falls into it (not awaited); a forced springing drops nobody.
class TrapOnTrappableEnter : public OnTrappableEnterTrap {
public:
    Engine::Ref<Engine::SceneObject> explosionPoint;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("explosionPoint", &TrapOnTrappableEnter::explosionPoint);
    }
    void TrapTrappable(IA::Enemy::HitEnemy::ITrappable* trappable) override;
};

// Plays soundName in 3D at this object, whether or not a trappable set the trap off.
class PlaySoundOnTrappableEnter : public OnTrappableEnterTrap {
public:
    std::string soundName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundOnTrappableEnter::soundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnTrappableEnter::audioProvider);
    }
    void TrapTrappable(IA::Enemy::HitEnemy::ITrappable* trappable) override;
};

// Restarts the particles from the beginning.
class PlayParticleSystemOnTrappableEnter : public OnTrappableEnterTrap {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &PlayParticleSystemOnTrappableEnter::ps);
    }
    void TrapTrappable(IA::Enemy::HitEnemy::ITrappable* trappable) override;
};

// Switches an object on when the trap springs; nothing here switches it off again.
class ActiveObjectOnTrappableEnter : public OnTrappableEnterTrap {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnTrappableEnter::objectToActive);
    }
    void TrapTrappable(IA::Enemy::HitEnemy::ITrappable* trappable) override;
};

// Makes the body kinematic when the trap springs, so that forces no longer move it; it is not set
// back here.
class SetKinematicOnTrappableEnter : public OnTrappableEnterTrap {
public:
    Engine::Ref<Engine::Rigidbody> rb;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rb", &SetKinematicOnTrappableEnter::rb);
    }
    void TrapTrappable(IA::Enemy::HitEnemy::ITrappable* trappable) override;
};

}  // namespace Zundrel::Game::Interaction::Weapons
