#pragma once

#include <cstdint>

#include "engine/async/DelayedCall.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Engine {
class Collider;
}

namespace Zundrel::Game::IA::Enemy {

// A charging enemy's ram: when the target it sees stands close in front of it, in the open, the hit
// volume in front of the enemy is switched on for a random time and OnTackle is raised; the end switches
// it off and raises OnEndTackle. Stopping or disabling the ability ends a running tackle.
class EnemyTackleAttack : public Engine::Component, public IEnemyTackleAttack {
public:
    // The tackle's origin; when not set, the sight's eyes.
    Engine::Ref<Engine::SceneObject> enemyEyes;
    float distanceToStartTackle = 3.0f;
    // Half-width in degrees of the frontal sector, ends included.
    float angleToStartTackle = 15.0f;
    float minTackleDuration = 1.5f;
    float maxTackleDuration = 2.5f;
    bool canTackle = true;
    // The hit volume, on during a tackle.
    Engine::Ref<Engine::SceneObject> tackleTrigger;
    uint32_t layersToCheckVisibleToTackle = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyEyes", &EnemyTackleAttack::enemyEyes);
        f.Field("distanceToStartTackle", &EnemyTackleAttack::distanceToStartTackle);
        f.Field("angleToStartTackle", &EnemyTackleAttack::angleToStartTackle);
        f.Field("minTackleDuration", &EnemyTackleAttack::minTackleDuration);
        f.Field("maxTackleDuration", &EnemyTackleAttack::maxTackleDuration);
        f.Field("tackleTrigger", &EnemyTackleAttack::tackleTrigger);
        f.Field("layersToCheckVisibleToTackle", &EnemyTackleAttack::layersToCheckVisibleToTackle);
    }

    void Awake() override;
    void Update() override;

    Engine::Event<>& OnTackle() override { return onTackle_; }
    Engine::Event<>& OnEndTackle() override { return onEndTackle_; }
    void BeginAbility() override { canTackle = true; }
    void StopAbility() override;
    void DisableAbility() override;

    // Ends the tackle: called when its time is up, and by the enemy's wall reaction.
    void InvokeEndTackle();
    bool Tackling() const { return tackling_; }

private:
    bool TargetInFrontAndInTheOpen() const;
    void StartTackle();
    void EndRunningTackle();

    Engine::Event<> onTackle_;
    Engine::Event<> onEndTackle_;
    Engine::DelayedCall endTackle_;
    bool tackling_ = false;
    Engine::InterfaceRef<IEnemySeeTarget> seeTarget_;
};

// The stun of a tackle: no animation and no wait, once per chance the player gives to be stunned.
class EnemyTacklePlayer : public Engine::Component, public IEnemyTacklePlayer {
public:
    Engine::Ref<KillableEnemy> killableEnemy;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killableEnemy", &EnemyTacklePlayer::killableEnemy);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyTacklePlayer::player);
    }

    Engine::Event<>& OnStun() override { return onStun_; }
    Engine::Task<> StunPlayer(Engine::Transform* transformToStunPlayer,
                              Engine::CancellationToken ct) override;

private:
    Engine::Event<> onStun_;
};

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::Environment {

// The hit volume of a charge: a wall stops it, the player is killed (an accident) or stunned, a friendly
// character is caught and hit. Every contact tells the enemy's wall reaction.
class TackleHitOnTriggerEnter : public Engine::Component {
public:
    // What counts as a wall.
    uint32_t layersToHit = 0;
    // The charging enemy.
    Engine::Ref<Engine::SceneObject> receiver;
    bool killPlayer = false;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Player::IPlayer* player = nullptr;                        // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("layersToHit", &TackleHitOnTriggerEnter::layersToHit);
        f.Field("receiver", &TackleHitOnTriggerEnter::receiver);
        f.Field("killPlayer", &TackleHitOnTriggerEnter::killPlayer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TackleHitOnTriggerEnter::ctProvider);
        f.Inject(&TackleHitOnTriggerEnter::player);
    }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void HitWall(Engine::SceneObject& enemy);
    void HitPlayer(Engine::SceneObject& enemy);
};

}  // namespace Zundrel::Game::Environment
