#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/world/interface/IElectrocutable.h"
#include "game/world/interface/IHittableByProjectil.h"

// The plain state holders that world objects carry to be electrocuted or hit, and the volume that
// electrocutes what stays in it.
namespace Zundrel::Game::Environment {

// Electrocuted for good by Electrocute(), for a while by Electrocute(time). While it is electrocuted
// every further call is ignored: a second shock neither extends nor restarts the first.
class ElectrocutableBasic : public Engine::Component, public IElectrocutable {
public:
    Utils::ITimeAdapter* timeAdapter = nullptr;                              // injected
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected
    bool electrocuted = false;

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ElectrocutableBasic::timeAdapter);
        f.Inject(&ElectrocutableBasic::cancellationTokenProvider);
    }

    bool Electrocuted() const override { return electrocuted; }
    Engine::Task<> Electrocute(float disableTime) override;
    Engine::Event<float>& OnTemporarilyElectrocuted() override { return onTemporarilyElectrocuted_; }
    Engine::Event<>& OnRestored() override { return onRestored_; }
    Engine::Event<>& OnElectrocuted() override { return onElectrocuted_; }
    // For good: nothing ever clears it.
    Engine::Task<> Electrocute() override;

private:
    Engine::Event<float> onTemporarilyElectrocuted_;
    Engine::Event<> onElectrocuted_;
    Engine::Event<> onRestored_;
};

// Electrocute() lasts `temp` seconds: its own electrocuted event, then the temporary form, so the
// reactions see both the shock and the restore.
class ElectrocutableBasicTemp final : public ElectrocutableBasic {
public:
    float temp = 10.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("temp", &ElectrocutableBasicTemp::temp, Engine::kNotNegative);
    }

    using ElectrocutableBasic::Electrocute;
    Engine::Event<>& OnElectrocuted() override { return onElectrocutedTemp_; }
    Engine::Task<> Electrocute() override;

private:
    Engine::Event<> onElectrocutedTemp_;
};

// The twin of ElectrocutableBasic for projectile hits.
class HittableByProjectilBasic : public Engine::Component, public IA::Enemy::HitEnemy::IHittableByProjectil {
public:
    Utils::ITimeAdapter* timeAdapter = nullptr;                              // injected
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected
    bool isHit = false;

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&HittableByProjectilBasic::timeAdapter);
        f.Inject(&HittableByProjectilBasic::cancellationTokenProvider);
    }

    bool IsHit() const override { return isHit; }
    Engine::Event<float>& OnTemporarilyHit() override { return onTemporarilyHit_; }
    Engine::Event<>& OnRestoreFromHit() override { return onRestoreFromHit_; }
    Engine::Task<> Hit(float disableTime) override;
    Engine::Event<>& OnHit() override { return onHit_; }
    Engine::Task<> Hit() override;

private:
    Engine::Event<float> onTemporarilyHit_;
    Engine::Event<> onRestoreFromHit_;
    Engine::Event<> onHit_;
};

class HittableByProjectilBasicTemp final : public HittableByProjectilBasic {
public:
    float temp = 10.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("temp", &HittableByProjectilBasicTemp::temp, Engine::kNotNegative);
    }

    using HittableByProjectilBasic::Hit;
    Engine::Event<>& OnHit() override { return onHitTemp_; }
    Engine::Task<> Hit() override;

private:
    Engine::Event<> onHitTemp_;
};

// Electrocutes, at every physics step, whatever electrocutable stays in its trigger; a fixed-time one is
// thus shocked again right after each restore.
class ElectrocuteOnTriggerStay final : public Engine::Component {
public:
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::Environment
