#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "game/enemy/ai/behaviours/BehaviourFromStateProvider.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"
#include "game/enemy/ai/behaviours/EnemyInitialStatePosition.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnemyInteractableDetector.h"
#include "game/enemy/ai/interface/IEnemyInteractor.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/IPathCalculator.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA::Enemy {

// The orchestrator of one enemy: it finds the enemy's abilities, registers its transition table in its
// behaviours, starts and stops the AI, and turns every event of the abilities into a call of the current
// behaviour's handler. The State the handler answers decides whether the enemy changes behaviour; the
// answer applies to the behaviour current when it arrives, so the handler that finishes last decides.
// seeingPlayer and catchingPlayer are the only guards: a catch while a sighting or another catch is being
// handled is dropped.
class BasicAI : public Engine::Component, public IAI {
public:
    Engine::Ref<EnemyInitialStatePosition> beginWithState;
    // The object that carries the animator facade.
    Engine::Ref<Engine::SceneObject> animator;
    Engine::Ref<Abilities::EnemyDisabler> enemyDisabler;
    Engine::Ref<Behaviour::BehaviourFromStateProvider> behavioursProvider;
    std::vector<Behaviour::StateTransitionState> stateTransitions;
    Engine::Ref<Engine::SceneObject> ragdolResurrectTransform;
    bool debug = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("beginWithState", &BasicAI::beginWithState);
        f.Field("animator", &BasicAI::animator);
        f.Field("enemyDisabler", &BasicAI::enemyDisabler);
        f.Field("behavioursProvider", &BasicAI::behavioursProvider);
        f.Field("stateTransitions", &BasicAI::stateTransitions);
        f.Field("ragdolResurrectTransform", &BasicAI::ragdolResurrectTransform);
        f.Field("debug", &BasicAI::debug);
    }

    // Finds the abilities, registers the transition table, binds the life and readies the ragdoll.
    void Awake() override;
    void OnDestroy() override;

    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return onPlayerSeen_; }
    Engine::Vector3 Position() const override;
    bool SeePlayer() const override { return seeingPlayer_; }
    IEnemyBehaviour* EnemyBehaviour() const override { return currentBehaviour_.Get(); }
    Engine::Task<> StartAI(Engine::CancellationToken ct) override;
    // Places the enemy, begins the behaviour of the State (awaited) and the abilities (which begin it again,
    // not awaited). A State no behaviour serves, or a missing disabler, ends the start with an error logged.
    Engine::Task<> StartAI(IEnemyStatePosition* initialStateAndPosition,
                           Engine::CancellationToken ct) override;
    // Finishes the behaviour and stops every ability, the walker's arrival handler included.
    void StopAI() override;
    void GoBlind() override;
    // A zone trigger or null; anything else is logged and taken as no zone.
    void SetZone(Scene::ILocationTrigger* zone) override;

    // StartAI in the start State with the token of the last start.
    void RestartAI() override;
    // Finishes the current behaviour and begins the one of the state (also when it is the same).
    void ChangeBehaviour(Behaviour::State state);
    void SetNewTargetPosition(Engine::Vector3 position);

private:
    using State = Behaviour::State;

    // The sight's eyes, or the enemy's own position without them.
    Engine::Vector3 EyesPosition() const;
    void SubscribeToBehaviour(IEnemyBehaviour& behaviour);
    void UnsubscribeFromBehaviour(IEnemyBehaviour& behaviour);
    void SubscribeToArrival();
    void UnsubscribeFromArrival();
    // The answer of a behaviour handler, applied to the behaviour current when it arrives.
    Engine::Task<> ApplyAnswer(Engine::Task<State> answer);

    void OnCurrentBehaviourTargetNewPosition(Engine::Vector3 position);
    void OnCurrentBehaviourEnd();
    void OpenEyes();
    void CloseEyes();
    void EnableAbilities();
    Engine::Task<> EnableAbilitiesTask();
    void DisableAbilities();
    void OnSeeTargetPlayer();
    Engine::Task<> SeeTargetPlayerTask();
    void OnLostTargetPlayer();
    void OnHearNoise(Engine::Vector3 position, Scene::Location location);
    void OnHearAlarm(Engine::Vector3 position, Scene::Location location);
    void ManageDestinationReached();
    void CatchPlayer(Engine::Transform* catchTransform);
    Engine::Task<> CatchPlayerTask(Engine::Transform* catchTransform);
    void OnTacklePlayer();
    void OnDie();
    void OnResurrect();
    void OnInteractionDetected(Interaction::IInteractableByEnemy* interactable, Engine::Vector3 lastHitNormal,
                               bool isOpenDoor);
    Engine::Task<> InteractTask(Interaction::IInteractableByEnemy* interactable,
                                Engine::Vector3 lastHitNormal);

    // Abilities found on the object when it is created.
    Engine::InterfaceRef<IEnemyWalker> enemyWalker_;
    Engine::InterfaceRef<IPathCalculator> pathCalculator_;
    Engine::InterfaceRef<IEnemySeeTarget> seeTarget_;
    std::vector<Engine::InterfaceRef<Abilities::IEnemyInteractableDetector>> interactableDetectorAbilities_;
    Engine::InterfaceRef<Abilities::IEnemyInteractor> enemyInteractor_;
    Engine::InterfaceRef<IEnemyPlayerCatcher> playerCatcher_;
    Engine::InterfaceRef<IEnemyTackleAttack> tackle_;
    Engine::InterfaceRef<IEnemyZoneDetector> zoneDetector_;
    Engine::InterfaceRef<IEnemyListenNoiseAbility> listenNoiseAbility_;
    Engine::InterfaceRef<Abilities::IEnemyAnimator> animator_;
    Engine::InterfaceRef<IKillable> killable_;
    // A child's tackle stun, listened to from the first start on.
    Engine::InterfaceRef<IEnemyTacklePlayer> tackleStuner_;

    Engine::InterfaceRef<IEnemyBehaviour> currentBehaviour_;
    Engine::CancellationToken ct_;  // the token of the last start
    bool catchingPlayer_ = false;
    bool seeingPlayer_ = false;
    bool arrivalSubscribed_ = false;
    Engine::Event<IAI*, Engine::Vector3> onPlayerSeen_;
};

// The orchestrator placed on enemies.
class MainEnemyAI final : public BasicAI {};

}  // namespace Zundrel::Game::IA::Enemy
