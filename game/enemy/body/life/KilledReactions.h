/*
 * Declares the scene components that answer an enemy's death. Two of them inherit from a common
 * base and supply only the DoOnBeKilled step, while the other three stand alone with their own
 * Start and OnDestroy. Fields set from data are listed through the static DeclareFields templates,
 * and the components that need a service name it in DeclareInjections. What a component is bound
 * to is kept in private members, apart from the public fields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/life/KillableEnemy.h"

namespace Zundrel::Game::IA::Enemy {

// The base of the reactions to an enemy's death (temporary or permanent).
class OnKillableEnemyKilledEffect : public Engine::Component {
public:
    // The base has no DeclareFields of its own, so a derived reaction has to list this inherited
    // field itself, as both classes below do.
    Engine::Ref<KillableEnemy> killableEnemy;

    void Start() override;
    void OnDestroy() override;

protected:
    // The one step a concrete reaction must supply; being pure virtual, it also keeps the base
    // from being created on its own.
    virtual void DoOnBeKilled() = 0;

private:
    // Separate from the public killableEnemy, so assigning that field later leaves this reference
    // as it was.
    Engine::Ref<KillableEnemy> bound_;
};

// Achieves a checkable event when the enemy dies.
class AchieveCheckableEventOnKillableEnemyKilled : public OnKillableEnemyKilledEffect {
public:
    std::string checkableEventName;
    // False by default, whereas AchieveCheckableEventOnEnemiesAreDead starts its field of the same
    // name at true.
    bool achieveEventJustOnce = false;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    // A static template, so the one list serves whatever type F offers a matching Field call.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killableEnemy", &AchieveCheckableEventOnKillableEnemyKilled::killableEnemy);
        // The string is a key independent of the member's C++ name: renaming the member alone does
        // not change it.
        f.Field("checkableEventName", &AchieveCheckableEventOnKillableEnemyKilled::checkableEventName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnKillableEnemyKilled::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnKillableEnemyKilled::checkableEventsProvider);
    }

protected:
    void DoOnBeKilled() override;
};

// Fails a checkable event when the enemy dies.
class FailCheckableEventOnKillableEnemyKilled : public OnKillableEnemyKilledEffect {
public:
    std::string checkableEventName;
    bool failEventJustOnce = false;
    // Stays null until the injection declared below has been carried out, so nothing may use it
    // earlier, a constructor included.
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killableEnemy", &FailCheckableEventOnKillableEnemyKilled::killableEnemy);
        f.Field("checkableEventName", &FailCheckableEventOnKillableEnemyKilled::checkableEventName);
        f.Field("failEventJustOnce", &FailCheckableEventOnKillableEnemyKilled::failEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnKillableEnemyKilled::checkableEventsProvider);
    }

protected:
    void DoOnBeKilled() override;
};

// Switches an object to setActive when the enemy dies and back when it comes to life again.
class SetObjectActiveOnBeKilledAndInverseOnResurrect : public Engine::Component {
public:
    Engine::Ref<KillableEnemy> killableEnemy;
    Engine::Ref<Engine::SceneObject> objectToSetEnable;
    // With the default false the object goes off at the death and on at the return to life; true
    // gives the reverse.
    bool setActive = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killableEnemy", &SetObjectActiveOnBeKilledAndInverseOnResurrect::killableEnemy);
        f.Field("objectToSetEnable", &SetObjectActiveOnBeKilledAndInverseOnResurrect::objectToSetEnable);
        f.Field("setActive", &SetObjectActiveOnBeKilledAndInverseOnResurrect::setActive);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBeKilled();
    void OnResurrect();
    void SetActive(bool value);

    Engine::Ref<KillableEnemy> bound_;
};

// Stops every 3D sound following this object when the enemy dies.
class StopSoundsOnEnemyBeKilled : public Engine::Component {
public:
    Engine::Ref<KillableEnemy> killableEnemy;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killableEnemy", &StopSoundsOnEnemyBeKilled::killableEnemy);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopSoundsOnEnemyBeKilled::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBeKilled();

    Engine::Ref<KillableEnemy> bound_;
};

// Achieves a checkable event once as many deaths as listed enemies were counted (the same enemy's deaths
// count again; the count is never reset).
class AchieveCheckableEventOnEnemiesAreDead : public Engine::Component {
public:
    // Scene objects rather than KillableEnemy references, unlike the other components here; the
    // killable interfaces are held in bound_.
    std::vector<Engine::Ref<Engine::SceneObject>> enemies;
    std::string eventToAchieveOnCheatName;
    bool achieveEventJustOnce = true;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemies", &AchieveCheckableEventOnEnemiesAreDead::enemies);
        f.Field("eventToAchieveOnCheatName",
                &AchieveCheckableEventOnEnemiesAreDead::eventToAchieveOnCheatName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnEnemiesAreDead::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnEnemiesAreDead::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

    int EnemiesKilled() const { return enemiesKilled_; }

private:
    void OnEnemyKilled();

    // A list apart from enemies, so later changes to that public vector do not alter it.
    std::vector<Engine::InterfaceRef<IKillable>> bound_;
    // Counts deaths, not distinct enemies: with three listed, one dying twice and another once
    // already make three.
    int enemiesKilled_ = 0;
};

}  // namespace Zundrel::Game::IA::Enemy
