#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/enemy/ai/behaviours/rest/EnemyRestBehaviour.h"
#include "game/enemy/ai/interface/Location.h"
#include "game/enemy/ai/reactions/ReactionBindings.h"
#include "game/enemy/ai/senses/SeeTargetAbility.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
class IEnemyAnimator;
}

// The enemy's gestures and small effects: animator states, custom clips, particles, a dropped object and the
// destinations some sightings set.
namespace Zundrel::Game::IA::Enemy {

// The stop on first seeing the player plays one of the named states.
class PlayAnimationOnSeePlayer : public Engine::Component {
public:
    std::vector<std::string> animationNames;
    Engine::Ref<Engine::Animator> animator;  // empty: the first animator in the parents, taken at start

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationNames", &PlayAnimationOnSeePlayer::animationNames);
        f.Field("animator", &PlayAnimationOnSeePlayer::animator);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStopWhenSeePlayer();

    ReactionBindings bindings_;
};

// A stop of the walk plays one of the named states.
class PlayAnimationOnStopWalking : public Engine::Component {
public:
    std::vector<std::string> animationNames;
    Engine::Ref<Engine::Animator> animator;  // empty: the first animator in the parents, taken at start

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationNames", &PlayAnimationOnStopWalking::animationNames);
        f.Field("animator", &PlayAnimationOnStopWalking::animator);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStopWalking();

    ReactionBindings bindings_;
};

// The end of a chase plays clips where the enemy stands.
class PlayAnimationOnStopFollowingPlayer : public Engine::Component {
public:
    std::vector<Engine::AssetRef<Engine::AnimationClip>> animationClips;
    bool walkAfter = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationClips", &PlayAnimationOnStopFollowingPlayer::animationClips);
        f.Field("walkAfter", &PlayAnimationOnStopFollowingPlayer::walkAfter);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStopFollowingPlayer();

    ReactionBindings bindings_;
    Engine::InterfaceRef<Abilities::IEnemyAnimator> enemyAnimator_;  // in the parents, found at start
};

// Particles at the kill point when the player is stunned next to it.
class PlayParticleSystemOnStunPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> ps;
    Engine::Ref<Engine::SceneObject> killTransform;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &PlayParticleSystemOnStunPlayer::ps);
        f.Field("killTransform", &PlayParticleSystemOnStunPlayer::killTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayParticleSystemOnStunPlayer::player);
    }

    void Start() override;
    void OnDestroy() override;

protected:
    // Restarts the particles when the player stands within 1.5 units of the kill point.
    virtual void OnPlayerStun();

private:
    ReactionBindings bindings_;
};

}  // namespace Zundrel::Game::IA::Enemy

namespace Vorn::Code::VFX {

// The same particles at every stun of the player, wherever he stands, without restarting a running system.
class PlayParticleSystemOnStunPlayerNoDependencies final
    : public Zundrel::Game::IA::Enemy::PlayParticleSystemOnStunPlayer {
protected:
    void OnPlayerStun() override;
};

}  // namespace Vorn::Code::VFX

namespace Zundrel::Game::IA::Enemy {

// A noise heard close by makes the enemy play clips and walk on.
class EnemyDoAnimationOnHearNoise : public Engine::Component {
public:
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clips;
    float distanceToDoAnimation = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clips", &EnemyDoAnimationOnHearNoise::clips);
        f.Field("distanceToDoAnimation", &EnemyDoAnimationOnHearNoise::distanceToDoAnimation);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnHearNoise(Engine::Vector3 position, Scene::Location location);

    ReactionBindings bindings_;
};

// A noise heard close by makes the enemy drop what it holds.
class EnemyDropObjectOnHearNoise : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objectToDrop;
    Engine::Ref<Engine::Rigidbody> objectToDropRigibody;
    float distanceToDoAnimation = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToDrop", &EnemyDropObjectOnHearNoise::objectToDrop);
        f.Field("objectToDropRigibody", &EnemyDropObjectOnHearNoise::objectToDropRigibody);
        f.Field("distanceToDoAnimation", &EnemyDropObjectOnHearNoise::distanceToDoAnimation);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnHearNoise(Engine::Vector3 position, Scene::Location location);

    ReactionBindings bindings_;
};

// The catch of the player hides the pause button.
class HidePauseButtonOnPlayerCatched : public Engine::Component {
public:
    Player::IPlayer* player = nullptr;                                         // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                   // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&HidePauseButtonOnPlayerCatched::player);
        f.Inject(&HidePauseButtonOnPlayerCatched::gameInputControllerManager);
        f.Inject(&HidePauseButtonOnPlayerCatched::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBeCatched();

    ReactionBindings bindings_;
};

// Each sighting sends the listed enemies that are elsewhere to a spot in a location.
class MoveEnemyToPositionOnSeePlayer : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> enemiesToMove;
    Engine::Ref<Engine::SceneObject> transformWhereMove;
    Scene::Location locationWhereMove = Scene::Location::Initial;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemiesToMove", &MoveEnemyToPositionOnSeePlayer::enemiesToMove);
        f.Field("transformWhereMove", &MoveEnemyToPositionOnSeePlayer::transformWhereMove);
        f.Field("locationWhereMove", &MoveEnemyToPositionOnSeePlayer::locationWhereMove);
    }

    // Binds to the sight on its object as soon as it exists.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTargetSeen();

    ReactionBindings bindings_;
};

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Abilities {

// Each sighting sends the enemy to the run-away point farthest from the target (the first of equals).
class RunAwaySetWalkerFarthestDestinationOnSeeTarget : public Engine::Component {
public:
    Engine::Ref<SeeTargetAbility> seeTargetAbility;
    Engine::Ref<EnemyWalkerNavigation> walkerNavigation;
    Engine::Ref<PathCalculatorAbilityNavigation> pathCalculator;
    std::vector<Engine::Ref<Engine::SceneObject>> transformsToRunAway;  // at least one

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("seeTargetAbility", &RunAwaySetWalkerFarthestDestinationOnSeeTarget::seeTargetAbility);
        f.Field("walkerNavigation", &RunAwaySetWalkerFarthestDestinationOnSeeTarget::walkerNavigation);
        f.Field("pathCalculator", &RunAwaySetWalkerFarthestDestinationOnSeeTarget::pathCalculator);
        f.Field("transformsToRunAway", &RunAwaySetWalkerFarthestDestinationOnSeeTarget::transformsToRunAway);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetSeen();

    ReactionBindings bindings_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities

namespace Zundrel::Game::IA::Enemy::Behaviour {

// An object (closed eyes, a blanket) shown while the enemy on this object rests.
class ActiveObjectWhileSleeping : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectWhileSleeping::objectToActive);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStartResting() { SetActive(true); }
    void OnStopResting() { SetActive(false); }
    void SetActive(bool value);

    ReactionBindings bindings_;
};

// An animator bool true while the enemy rests.
class SetAnimatorBooleanParameterOnResting : public Engine::Component {
public:
    Engine::Ref<EnemyRestBehaviour> restBehaviour;
    Engine::Ref<Engine::Animator> animator;
    std::string parameter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("restBehaviour", &SetAnimatorBooleanParameterOnResting::restBehaviour);
        f.Field("animator", &SetAnimatorBooleanParameterOnResting::animator);
        f.Field("parameter", &SetAnimatorBooleanParameterOnResting::parameter);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStartResting() { SetBool(true); }
    void OnStopResting() { SetBool(false); }
    void SetBool(bool value);

    ReactionBindings bindings_;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
