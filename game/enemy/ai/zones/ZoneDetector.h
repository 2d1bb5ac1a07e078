#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::IA {

// The zones an enemy may walk into.
class AIZoneLimits : public Engine::Component, public IAIZoneLimits {
public:
    std::vector<Engine::Ref<Scene::ZoneTrigger>> walkableZones;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("walkableZones", &AIZoneLimits::walkableZones);
    }

    const std::vector<Scene::ZoneTrigger*>& WalkableZones() const override;

private:
    mutable std::vector<Scene::ZoneTrigger*> zones_;  // the live ones, refreshed at each read
};

// Keeps the zones a body's trigger volume overlaps and the last one it left, and reports entered zones,
// hint triggers and (for the player) audio zones.
class ZoneDetector : public Engine::Component, public virtual IZoneDetector {
public:
    Engine::Ref<Scene::ZoneTrigger> defaultZone;
    IGameRestarter* gameRestarter = nullptr;                  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("defaultZone", &ZoneDetector::defaultZone);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ZoneDetector::gameRestarter);
        f.Inject(&ZoneDetector::ctProvider);
    }

    Scene::ZoneTrigger* PreviousZone() const override { return previousZone_.Get(); }
    Scene::ZoneTrigger* CurrentZone() override;
    Scene::IHintTrigger* CurrentHintTrigger() const override { return currentHintTrigger_.Get(); }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return onEnterZone_;
    }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return onEnterAudioZone_;
    }
    void ForceZone(Scene::ZoneTrigger* zone) override;
    IAIZoneLimits* ZoneLimits() const override { return zoneLimits_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    // Subscribed to the detector's own OnEnterZone; nothing here.
    virtual void OnZoneEntered(Scene::ILocationTrigger* zone, Engine::CancellationToken ct);

private:
    void ForgetPreviousZone(Scene::Location location);
    void OnEndGame();
    Engine::CancellationToken Token() const;
    bool IsPlayer() const;

    Engine::Ref<Scene::ZoneTrigger> previousZone_;
    std::vector<Engine::Ref<Scene::ZoneTrigger>> currentZones_;  // no duplicates
    Engine::InterfaceRef<ILocationChanger> locationChanger_;
    Engine::InterfaceRef<Scene::IHintTrigger> currentHintTrigger_;
    IAIZoneLimits* zoneLimits_ = nullptr;  // on the same object
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> onEnterZone_;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> onEnterAudioZone_;
};

// The detector of an enemy, by which the enemy's components find it.
class EnemyZoneDetector : public ZoneDetector, public IEnemyZoneDetector {};

}  // namespace Zundrel::Game::IA
