#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/Location.h"
#include "game/flow/interface/ITeleportZone.h"
#include "game/flow/interface/ITeleportZonesController.h"

namespace Zundrel::Engine {
class Collider;
}

namespace Zundrel::Game::Environment {

// The name of a place for log lines ("Initial", "SilentLocation", or its number).
std::string LocationName(Scene::Location location);

// A zone of the level that leads the player to the zone named zoneToTeleportName.
class TeleportZone final : public Engine::Component, public ITeleportZone {
public:
    Scene::Location location = Scene::Location::Initial;
    std::string zoneName;
    std::string zoneToTeleportName;
    Engine::Ref<Engine::SceneObject>
        enterPlayAnimation;  // an object with an IPlayAnimation; none: no animation
    float fadeInDuration = 0.0f;
    Engine::Ref<Engine::SceneObject> exitPlayAnimation;
    float fadeOutDuration = 0.0f;
    std::vector<Engine::Ref<Engine::Collider>> collidersToAvoid;  // not used by the teleport
    bool hasMission = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("location", &TeleportZone::location);
        f.Field("zoneName", &TeleportZone::zoneName);
        f.Field("zoneToTeleportName", &TeleportZone::zoneToTeleportName);
        f.Field("enterPlayAnimation", &TeleportZone::enterPlayAnimation);
        f.Field("fadeInDuration", &TeleportZone::fadeInDuration, Engine::kNotNegative);
        f.Field("exitPlayAnimation", &TeleportZone::exitPlayAnimation);
        f.Field("fadeOutDuration", &TeleportZone::fadeOutDuration, Engine::kNotNegative);
        f.Field("collidersToAvoid", &TeleportZone::collidersToAvoid);
        f.Field("hasMission", &TeleportZone::hasMission);
    }

    Player::IPlayAnimation* EnterPlayAnimation() const override;
    Player::IPlayAnimation* ExitPlayAnimation() const override;
    float FadeOutDuration() const override { return fadeOutDuration; }
    float FadeInDuration() const override { return fadeInDuration; }
    bool HasMission() const override { return hasMission; }
    Scene::Location Location() const override { return location; }
    const std::string& ZoneName() const override { return zoneName; }
    const std::string& ZoneToTeleportName() const override { return zoneToTeleportName; }
    Engine::Vector3 Position() const override;
    Engine::Vector3 Rotation() const override;
    Engine::Collider* TriggerCollider() const override;
};

// Moves the player between the teleport zones of the game scene with fades and animations.
class TeleportZonesController final : public Engine::Component, public ITeleportZonesController {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TeleportZonesController::timeAdapter);
        f.InjectOptional(&TeleportZonesController::sceneTransitionView);
        f.InjectOptional(&TeleportZonesController::player);
    }

    void Init(Views::ISceneTransitionView* view, Player::IPlayer* playerToMove,
              Zundrel::Data::Progression::IGameProgressService* progress) override;
    void OnStartGame(IA::IZoneDetector& zoneDetector) override;
    void OnEnterZone(Scene::ILocationTrigger* zoneTrigger, Engine::CancellationToken token) override;
    bool Teleporting() const override { return teleporting_; }

    void OnDestroy() override;

    Scene::Location CurrentLocation() const { return currentLocation_; }
    const std::vector<Engine::Ref<TeleportZone>>& Zones() const { return zones_; }

    Utils::ITimeAdapter* timeAdapter = nullptr;                  // injected
    Views::ISceneTransitionView* sceneTransitionView = nullptr;  // injected, or given by Init
    Player::IPlayer* player = nullptr;                           // injected, or given by Init

private:
    Engine::Task<> Teleport(ITeleportZone& from, ITeleportZone& to, Engine::CancellationToken token);
    Engine::Task<> RunTeleport(ITeleportZone& from, ITeleportZone& to, Engine::CancellationToken token);
    // Whether the progress service's current game starts in the initial place.
    bool StartsInInitialLocation() const;
    void SetTeleporting(bool value);
    void Unsubscribe();

    std::vector<Engine::Ref<TeleportZone>> zones_;
    Scene::Location currentLocation_ = Scene::Location::Initial;
    Zundrel::Data::Progression::IGameProgressService* gameProgressService_ = nullptr;  // given by Init only
    bool teleporting_ = false;
    IA::IZoneDetector* detector_ = nullptr;  // the detector whose entries reach OnEnterZone
    Engine::Ref<Engine::Object> detectorAlive_;
};

// Moves enemies that walk into its trigger to a fixed transform at once.
class TeleportEnemyOnTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> transformToTeleport;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToTeleport", &TeleportEnemyOnTriggerEnter::transformToTeleport);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Registers the teleport components for scene files.
void RegisterGameFlowTeleportTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Environment
