#pragma once

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/interface/IDestinationSettable.h"
#include "game/enemy/ai/interface/IEnemyRestBehaviour.h"
#include "game/enemy/ai/interface/ILocationChanger.h"
#include "game/enemy/ai/interface/NPCDestinationsManager.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The enemy sleeps where it stands, eyes closed. A noise wakes it: it gets up, opens its eyes and, when
// the noise is in its own location, heads for it. Noises while it gets up are ignored.
class EnemyRestBehaviour : public EnemyBehaviour, public IEnemyRestBehaviour {
public:
    template <class F>
    static void DeclareFields(F&) {}

    EnemyRestBehaviour() { myState_ = State::Rest; }

    void Awake() override;

    Engine::Event<>& OnStartResting() override { return onStartResting_; }
    Engine::Event<>& OnStopResting() override { return onStopResting_; }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    // The answer is taken before the enemy gets up and given once it stands.
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    void SetBehaviourFinished() override { onStopResting_.Invoke(); }

    bool WakingUp() const { return wakingUp_; }

protected:
    // Whether a woken enemy walks to the noise.
    virtual bool HeadsForNoise(Scene::Location noiseLocation) const;

private:
    Engine::Event<> onStopResting_;
    Engine::Event<> onStartResting_;
    Engine::InterfaceRef<ILocationChanger> locationChanger_;  // optional
    bool wakingUp_ = false;
};

// Rests awake: walks to a resting spot with its eyes as they were and stands there.
class EnemyRestOpenEyesBehaviour : public EnemyRestBehaviour {
public:
    Engine::Ref<Engine::SceneObject> transformWhereRest;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformWhereRest", &EnemyRestOpenEyesBehaviour::transformWhereRest);
    }

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
};

// Keeps the enemy busy awake: it walks from one scripted destination to the next as its destinations
// manager hands them over, each used at the next arrival.
class EnemyRestDoingStuffBehabiour : public EnemyBehaviour,
                                     public IEnemyRestBehaviour,
                                     public IDestinationSettable {
public:
    Engine::Ref<NPCDestinationsManager> destinationsManager;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("destinationsManager", &EnemyRestDoingStuffBehabiour::destinationsManager);
    }

    EnemyRestDoingStuffBehabiour() { myState_ = State::Rest; }

    Engine::Event<>& OnStartResting() override { return onStartResting_; }
    Engine::Event<>& OnStopResting() override { return onStopResting_; }
    void SetNextDestination(Engine::Transform* destinationTransform) override;

    Engine::Task<> BeginBehaviour(Abilities::IEnemyAnimator* enemyAnimator,
                                  Engine::CancellationToken cancellationToken) override;
    // Sends the enemy to the last destination handed over, again at every arrival.
    Engine::Task<State> DoOnTargetReached(Engine::CancellationToken ct) override;
    // Wakes as the sleeping rest does, and heads for the noise wherever it is.
    Engine::Task<State> DoOnHearNoise(Engine::Vector3 noisePosition, Scene::Location noiseLocation,
                                      Engine::CancellationToken ct) override;
    void SetBehaviourFinished() override { onStopResting_.Invoke(); }

private:
    Engine::Event<> onStopResting_;
    Engine::Event<> onStartResting_;  // never raised: a busy rest never starts resting
    Engine::Ref<Engine::SceneObject> nextDestination_;
    bool wakingUp_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
