#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/ILocationsManager.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA {

// Decides to which location of the level an enemy moves next: a forced one, the player's (7 times in 9 by
// default), or any other at random. A follower enemy is called over first and changes along with it.
class EnemyLocationChanger : public Engine::Component, public ILocationChanger {
public:
    Scene::Location initialLocation = Scene::Location::Initial;
    Engine::Ref<EnemyLocationChanger> followerLocationChanger;
    int probabilityGoWherePlayerIs = 7;             // out of 9
    ILocationsManager* locationsManager = nullptr;  // injected, not consulted
    Player::IPlayer* player = nullptr;              // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("initialLocation", &EnemyLocationChanger::initialLocation);
        f.Field("followerLocationChanger", &EnemyLocationChanger::followerLocationChanger);
        f.Field("probabilityGoWherePlayerIs", &EnemyLocationChanger::probabilityGoWherePlayerIs);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&EnemyLocationChanger::locationsManager);
        f.Inject(&EnemyLocationChanger::player);
    }

    Engine::Event<Scene::Location>& OnStartInNewLocation() override { return onStartInNewLocation_; }
    Scene::Location Location() const override { return currentLocation_; }
    void SetLocation(Scene::Location value) override { currentLocation_ = value; }
    Engine::Task<> LeaveLocation(Engine::CancellationToken cancellationToken) override;
    void SetLocationToInitial() override { currentLocation_ = initialLocation; }
    void ChangeLocation(Scene::Location newLocation) override;
    void ForceNextLocation(Scene::Location nextLocation) override;

private:
    // True when there is no follower to wait for or it came close; false when it saw the player.
    Engine::Task<bool> WaitForFollower();
    Scene::Location PickNextLocation();

    Engine::Event<Scene::Location> onStartInNewLocation_;
    Scene::Location currentLocation_ = Scene::Location::Initial;
    Scene::Location nextLocation_ = Scene::Location::Initial;
    bool nextLocationForced_ = false;
};

}  // namespace Zundrel::Game::IA
