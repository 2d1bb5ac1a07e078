#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/zones/ZoneDetector.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy {

// Keeps an enemy to its zones: deaf while the player is outside them, blind and deaf once the enemy
// itself strays out of them.
class EnemyPlayerOnMyZoneBehaviour : public Engine::Component {
public:
    Engine::Ref<AIZoneLimits> myZoneLimits;
    bool playerBeginsInMyZone = false;
    Player::IPlayer* player = nullptr;        // injected
    IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("myZoneLimits", &EnemyPlayerOnMyZoneBehaviour::myZoneLimits);
        f.Field("playerBeginsInMyZone", &EnemyPlayerOnMyZoneBehaviour::playerBeginsInMyZone);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyPlayerOnMyZoneBehaviour::player);
        f.Inject(&EnemyPlayerOnMyZoneBehaviour::gameRestarter);
    }

    // Raised when the enemy enters a zone that is not one of its own.
    Engine::Event<>& OnLeaveMyZone() { return onLeaveMyZone_; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnGameStart();
    void OnGameEnd();
    void OnPlayerEnterZone(Scene::ILocationTrigger* zone, Engine::CancellationToken ct);
    void OnEnemyEnterZone(Scene::ILocationTrigger* zone, Engine::CancellationToken ct);
    void Unsubscribe();
    bool IsMyZone(const Scene::ILocationTrigger* zone) const;
    bool ActiveAndAlive() const;

    IEnemyListenNoiseAbility* listenNoiseAbility_ = nullptr;  // on the same object
    IAI* ia_ = nullptr;                                       // on the same object
    IEnemyZoneDetector* myZoneDetector_ = nullptr;            // on the same object
    Engine::InterfaceRef<IZoneDetector> playerDetector_;      // the one subscribed to
    bool subscribedToMine_ = false;
    Engine::Event<> onLeaveMyZone_;
};

}  // namespace Zundrel::Game::IA::Enemy
