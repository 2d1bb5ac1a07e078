#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/interaction/interface/ITrap.h"
#include "game/world/interface/IElectrocutable.h"

namespace Zundrel::Game::Interaction::Weapons {

// A trigger volume that springs on the first live trappable walking in (or when forced), and then,
// by default, stays broken; it also tells when the player steps in and out.
class Trap : public Engine::Component, public ITrap {
public:
    // Springing breaks the trap: later bodies are ignored.
    bool brokeTrapWhenTrap = true;
    // Springing hides the graphics and switches the trap's collider off.
    bool hideObjectWhenTrap = false;
    std::vector<Engine::Ref<Engine::SceneObject>> graphics;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("brokeTrapWhenTrap", &Trap::brokeTrapWhenTrap);
        f.Field("hideObjectWhenTrap", &Trap::hideObjectWhenTrap);
        f.Field("graphics", &Trap::graphics);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Trap::timeAdapter);
    }

    Engine::Event<IA::Enemy::HitEnemy::ITrappable*>& OnTrappableEnter() override { return onTrappableEnter_; }
    Engine::Event<>& OnPlayerEnter() override { return onPlayerEnter_; }
    Engine::Event<>& OnPlayerExit() override { return onPlayerExit_; }
    void ForceTrap() override { Spring(nullptr); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    bool Broken() const { return broken_; }

private:
    void Spring(IA::Enemy::HitEnemy::ITrappable* trappable);

    Engine::Event<IA::Enemy::HitEnemy::ITrappable*> onTrappableEnter_;
    Engine::Event<> onPlayerEnter_;
    Engine::Event<> onPlayerExit_;
    bool broken_ = false;  // set by springing when brokeTrapWhenTrap
};

// A trappable that is itself a thing in the level (a placed trap): falling into another trap makes it
// vanish a moment later.
class TrappableTrap : public Engine::Component, public IA::Enemy::HitEnemy::ITrappable {
public:
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TrappableTrap::timeAdapter);
    }

    Engine::Event<float>& OnBeTrapped() override { return onBeTrapped_; }
    // Switches its object off 200 ms of game time later; the position is not used.
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override;

private:
    Engine::Event<float> onBeTrapped_;  // never raised here
};

// Electricity reaching the trap springs it.
class ElectrocutableTrap : public Engine::Component, public Environment::IElectrocutable {
public:
    bool Electrocuted() const override { return electrocuted_; }
    Engine::Task<> Electrocute() override;
    // The time is ignored.
    Engine::Task<> Electrocute(float disableTime) override;
    Engine::Event<float>& OnTemporarilyElectrocuted() override { return onTemporarilyElectrocuted_; }
    Engine::Event<>& OnElectrocuted() override { return onElectrocuted_; }
    Engine::Event<>& OnRestored() override { return onRestored_; }

private:
    Engine::Event<float> onTemporarilyElectrocuted_;
    Engine::Event<> onElectrocuted_;
    Engine::Event<> onRestored_;
    bool electrocuted_ = false;
};

}  // namespace Zundrel::Game::Interaction::Weapons
