/*
 * Turns the electrocution or projectile hit of an object into a reaction: an animator state, a
 * checkable event, a disabled interactable, a character's death or electric visuals. Four abstract
 * bases hold a reference to the object's electrocutable or hittable interface, keep the handles of
 * the events they listen to, and leave the response to pure virtual hooks. The concrete classes
 * fill in those hooks and add their own settings, listed by DeclareFields, and services, listed by
 * DeclareInjections. ElectrocutedVFX also overrides Start and OnDestroy and ends its effects by
 * its own clock.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/CharacterDeathManager.h"
#include "game/world/interface/IElectrocutable.h"
#include "game/world/interface/IHittableByProjectil.h"

// Components that do something when their object is electrocuted or hit and, for the temporary forms,
// when it is restored. They work with whatever implementation their object carries.
namespace Zundrel::Game::Environment {

// Listens to the electrocution of its object; nothing without an electrocutable there.
class OnElectrocuted : public Engine::Component {
public:
    // C++ does not chain overrides, so a subclass with its own Start or OnDestroy, as
    // ElectrocutedVFX has, must call these itself to keep the base's listening and cleanup.
    void Start() override;
    void OnDestroy() override;
    // Takes no argument, so a reaction that needs the disable time has to get it from the
    // electrocutable, whose OnTemporarilyElectrocuted carries the seconds.
    virtual void DoOnElectrocuted() = 0;

protected:
    Engine::InterfaceRef<IElectrocutable> electrocutable;
    Engine::EventHandle electrocutedHandle_;
};

// Not derived from OnElectrocuted, so a lookup for that type does not find these components. Both
// hooks are pure: a reaction with nothing to undo has to define an empty second one or use the
// simpler base.
class OnElectrocutedAndRestored : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    virtual void DoOnElectrocuted() = 0;
    virtual void DoOnRestoredAfterElectrocuted() = 0;

protected:
    Engine::InterfaceRef<IElectrocutable> electrocutable;
    Engine::EventHandle electrocutedHandle_;
    Engine::EventHandle restoredHandle_;
};

class OnHittedByProjectil : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    virtual void DoOnHittedByProjectil() = 0;

protected:
    Engine::InterfaceRef<IA::Enemy::HitEnemy::IHittableByProjectil> hittableByProjectil;
    Engine::EventHandle hitHandle_;
};

// Tied to IHittableByProjectil alone, so an object that should react to shocks as well carries a
// component of each kind.
class OnHittedByProjectilAndRestored : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    virtual void DoOnHittedByProjectil() = 0;
    virtual void DoOnRestoredByHittedByProjectil() = 0;

protected:
    Engine::InterfaceRef<IA::Enemy::HitEnemy::IHittableByProjectil> hittableByProjectil;
    Engine::EventHandle hitHandle_;
    Engine::EventHandle restoredHandle_;
};

// Its base has no restore hook, so this class is not told when the electrocution ends; leaving the
// state is up to the animator's own transitions or another component.
class AnimatorStateOnElectrocuted final : public OnElectrocuted {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string electrocuteStateName;

    template <class F>
    static void DeclareFields(F& f) {
        // The name is a string apart from the member pointer, so renaming the member leaves it
        // unchanged. F can be any type with a matching Field method.
        f.Field("animator", &AnimatorStateOnElectrocuted::animator);
        f.Field("electrocuteStateName", &AnimatorStateOnElectrocuted::electrocuteStateName);
    }
    void DoOnElectrocuted() override;
};

class AnimatorStateOnHittedByProjectil final : public OnHittedByProjectil {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string hitStateName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &AnimatorStateOnHittedByProjectil::animator);
        f.Field("hitStateName", &AnimatorStateOnHittedByProjectil::hitStateName);
    }
    void DoOnHittedByProjectil() override;
};

// Achieves its event on the shock and fails it on the restore.
class AchieveCheckableEventOnElectrocuted : public OnElectrocutedAndRestored {
public:
    std::string checkableEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventName", &AchieveCheckableEventOnElectrocuted::checkableEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Injected rather than declared as a field, so it is absent from the settings above and
        // stays null until injection has run.
        f.Inject(&AchieveCheckableEventOnElectrocuted::checkableEventsProvider);
    }
    void DoOnElectrocuted() override;
    void DoOnRestoredAfterElectrocuted() override;
};

// The same reaction under the name some levels use.
class AchieveOrFailCheckableEventOnElectrocuted final : public AchieveCheckableEventOnElectrocuted {};

class AchieveCheckableEventOnHittedByProjectil final : public OnHittedByProjectilAndRestored {
public:
    std::string checkableEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventName", &AchieveCheckableEventOnHittedByProjectil::checkableEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnHittedByProjectil::checkableEventsProvider);
    }
    void DoOnHittedByProjectil() override;
    void DoOnRestoredByHittedByProjectil() override;
};

class DisableInteractableOnElectrocuted final : public OnElectrocutedAndRestored {
public:
    Engine::Ref<Engine::SceneObject> interactableToDisable;  // carries the interactable

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableToDisable", &DisableInteractableOnElectrocuted::interactableToDisable);
    }
    // Both hooks go through one setter with opposite values. No earlier state is stored, so the
    // restore asks for enabled whatever the interactable was before the shock.
    void DoOnElectrocuted() override { SetInteractable(false); }
    void DoOnRestoredAfterElectrocuted() override { SetInteractable(true); }

private:
    void SetInteractable(bool enabled);
};

class CharacterDeathOnElectrocutedAndRestored final : public OnElectrocutedAndRestored {
public:
    Engine::Ref<Character::CharacterDeathManager> characterDeathManager;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterDeathManager", &CharacterDeathOnElectrocutedAndRestored::characterDeathManager);
    }
    void DoOnElectrocuted() override;
    void DoOnRestoredAfterElectrocuted() override;
};

// A character that can be both shocked and shot needs this component and
// CharacterDeathOnElectrocutedAndRestored, each with its own reference to the death manager.
class CharacterDeathOnHittedByProjectilAndRestored final : public OnHittedByProjectilAndRestored {
public:
    Engine::Ref<Character::CharacterDeathManager> characterDeathManager;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterDeathManager",
                &CharacterDeathOnHittedByProjectilAndRestored::characterDeathManager);
    }
    void DoOnHittedByProjectil() override;
    void DoOnRestoredByHittedByProjectil() override;
};

}  // namespace Zundrel::Game::Environment

namespace Vorn::Code::VFX {

// Electric effects on a shocked object, for a time of their own: an extra material and particles, and
// an event as they start and one as they stop.
class ElectrocutedVFX final : public Zundrel::Game::Environment::OnElectrocuted {
public:
    Zundrel::Engine::AssetRef<Zundrel::Engine::Material> electrocutedMaterial;
    Zundrel::Engine::Ref<Zundrel::Engine::ParticleEffect> electrocutedParticles;
    Zundrel::Engine::Ref<Zundrel::Engine::MeshRenderer> renderer;
    std::string eventToAchieveWhenParticlesPlay;
    std::string eventToAchieveWhenParticlesStop;
    // Separate from the disable time the electrocutable announces: 1500 stands for one and a half
    // seconds of effects, whatever the length of the shock.
    int waitingTimeInMilliseconds = 0;
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("electrocutedMaterial", &ElectrocutedVFX::electrocutedMaterial);
        f.Field("electrocutedParticles", &ElectrocutedVFX::electrocutedParticles);
        f.Field("renderer", &ElectrocutedVFX::renderer);
        f.Field("eventToAchieveWhenParticlesPlay", &ElectrocutedVFX::eventToAchieveWhenParticlesPlay);
        f.Field("eventToAchieveWhenParticlesStop", &ElectrocutedVFX::eventToAchieveWhenParticlesStop);
        f.Field("waitingTimeInMilliseconds", &ElectrocutedVFX::waitingTimeInMilliseconds,
                Zundrel::Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ElectrocutedVFX::checkableEventsProvider);
        f.Inject(&ElectrocutedVFX::timeAdapter);
    }

    void Start() override;
    void OnDestroy() override;
    void DoOnElectrocuted() override;

private:
    // The base offers no restore hook, so the end of the effects has to come from this class's own
    // wait and Restore.
    Zundrel::Engine::Task<> React();
    void Restore();
    void GiveMaterials();
    void AchieveNamed(const std::string& name);

    std::vector<Zundrel::Engine::AssetRef<Zundrel::Engine::Material>> rendererMaterials_;
    // Kept apart from the vector's size, because an empty list alone cannot tell "not built yet"
    // from "built with no materials".
    bool materialsBuilt_ = false;
    Zundrel::Engine::EventHandle temporaryHandle_;
};

}  // namespace Vorn::Code::VFX
