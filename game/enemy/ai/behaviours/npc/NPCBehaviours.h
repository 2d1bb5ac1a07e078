#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/behaviours/patrol/EnemyPatrolBehaviour.h"
#include "game/enemy/ai/interface/IDestinationSettable.h"
#include "game/enemy/ai/interface/IEnemyGoToCheckLocationBehaviour.h"
#include "game/enemy/ai/interface/IEnemyRestBehaviour.h"
#include "game/enemy/ai/interface/IScary.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// A character that walks, eyes open, to the destinations handed to it (by a destinations manager): each
// arrival sends it to the last one handed again. Seeing the player frightens it.
class NPCGoToCheckLocationBehaviour final : public EnemyBehaviour,
                                            public IEnemyGoToCheckLocationBehaviour,
                                            public IDestinationSettable,
                                            public Abilities::IScary {
public:
    void Awake() override;

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;

    void SetNextDestination(Engine::Transform* destinationTransform) override;
    // Plays the animator's see-player reaction; a fright while one plays returns at once.
    Engine::Task<> GetScared(Engine::CancellationToken cancellationToken) override;
    bool GettingScared() const { return gettingScared_; }

private:
    Engine::Ref<Engine::SceneObject> nextDestination_;
    bool gettingScared_ = false;
};

// A companion that runs after the player (not after what its sight saw) and opens its eyes again every
// 1.5 s while it follows him; at each arrival it stops and looks around 1.5 s before its eyes open.
class NPCFollowPlayerBehaviour final : public EnemyFollowPlayerBehaviour {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        EnemyFollowPlayerBehaviour::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        EnemyFollowPlayerBehaviour::DeclareInjections(f);
        f.Inject(&NPCFollowPlayerBehaviour::player);
    }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;

    // Opens the eyes every `seconds` of game time for as long as the chase follows.
    Engine::Task<> OpenEyesEachSeconds(float seconds, Engine::CancellationToken ct);
};

// A character resting in place, eyes open; when it sees the player it plays its fright there and raises an
// alarm that every enemy hears.
class NPCRestBehaviour final : public EnemyBehaviour, public IEnemyRestBehaviour {
public:
    std::vector<Engine::AssetRef<Engine::AnimationClip>> scareRestingClips;
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("scareRestingClips", &NPCRestBehaviour::scareRestingClips);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&NPCRestBehaviour::noiseManager);
    }

    void Awake() override;

    Engine::Event<>& OnStartResting() override { return onStartResting_; }
    Engine::Event<>& OnStopResting() override { return onStopResting_; }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnSeePlayer(Engine::CancellationToken ct) override;

private:
    Engine::Event<> onStartResting_;  // never raised: this rest has no start or end to report
    Engine::Event<> onStopResting_;
};

// A character settled in place, eyes closed, busy with what its animation player scripts.
class NPCRestInteractableBehaviour final : public EnemyBehaviour, public IEnemyRestBehaviour {
public:
    void Awake() override;

    Engine::Event<>& OnStartResting() override { return onStartResting_; }
    Engine::Event<>& OnStopResting() override { return onStopResting_; }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    void SetBehaviourFinished() override { onStopResting_.Invoke(); }

private:
    Engine::Event<> onStartResting_;
    Engine::Event<> onStopResting_;
};

// A patrol that always heads for one waypoint, which level events may change.
class NPCPatrolToSingleDestinationBehaviour final : public EnemyPatrolBehaviour {
public:
    Engine::Ref<Scene::ZoneWaypointData> wayPointDestination;

    template <class F>
    static void DeclareFields(F& f) {
        EnemyPatrolBehaviour::DeclareFields(f);
        f.Field("wayPointDestination", &NPCPatrolToSingleDestinationBehaviour::wayPointDestination);
    }

    Scene::ZoneWaypointData* WayPointDestination() const { return wayPointDestination.Get(); }
    void SetWayPointDestination(Scene::ZoneWaypointData* value) { wayPointDestination = value; }

protected:
    Scene::ZoneWaypointData* GetNewDestination() override { return wayPointDestination.Get(); }
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
