#pragma once

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/rail/RailCart.h"
#include "engine/ui/ParticleEffect.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/reactions/CheckableEventListener.h"

// Reactions to a checkable event that drive other behaviours: floats, environment behaviours,
// interaction sequences, particles and the player's camera.
namespace Zundrel::Game::Environment {

// Sets the float of the float setter on its object.
class SetFloatOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    float valueToSet = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("valueToSet", &SetFloatOnAchieveCheckableEvent::valueToSet);
    }

    void EventCheckableOnAchieve() override;
};

// Starts the environment behaviour on its object, if it has one.
class BeginEnvironmentBehaviourOnAchieveCheckableEvent final : public CheckableEventReactionBase {
public:
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventToCheckName", &CheckableEventReactionBase::eventToCheckName);
    }

    void BeginEnvironmentBehaviour();

protected:
    void OnAchieved() override { BeginEnvironmentBehaviour(); }
};

// Stops the environment behaviour on its object, if it has one.
class StopEnvironmentBehaviourOnAchieveCheckableEvent final : public CheckableEventReactionBase {
public:
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventToCheckName", &CheckableEventReactionBase::eventToCheckName);
    }

    // Named as the starting member's handler; it stops.
    void BeginEnvironmentBehaviour();

protected:
    void OnAchieved() override { BeginEnvironmentBehaviour(); }
};

// Stops the interaction sequence on its object after its current step.
class CancelCancellableSequenceOnAchieveCheckableEvent final : public CheckableEventReactionBase {
public:
    void DoOnAchieveCheckableEvent();

protected:
    void OnAchieved() override { DoOnAchieveCheckableEvent(); }
};

// The same when an enemy is killed.
class CancelCancellableSequenceOnEnemyBeKilled final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> killableEnemy;  // carries the enemy's life

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("killableEnemy", &CancelCancellableSequenceOnEnemyBeKilled::killableEnemy);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBeKilled();

    Engine::InterfaceRef<IA::Enemy::IKillable> killable_;
    Engine::EventHandle handle_;
};

// Plays a particle effect at achievements, and stops it at the end of each game. Without
// subscribeFromStart it listens only from the start of a game.
class PlayParticleSystemOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::ParticleEffect> ps;
    bool subscribeFromStart = true;
    IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("ps", &PlayParticleSystemOnAchieveCheckableEvent::ps);
        f.Field("subscribeFromStart", &PlayParticleSystemOnAchieveCheckableEvent::subscribeFromStart);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&PlayParticleSystemOnAchieveCheckableEvent::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;
    void EventCheckableOnAchieve() override;

private:
    void OnEndGame();

    Engine::EventHandle startGame_;
    Engine::EventHandle endGame_;
};

// Flips the emission of a particle effect at every achievement and every failure.
class EmitParticleSystemOnAchieveOrFailCheckableEvent final : public OnAchieveOrFailCheckableEventReaction {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("ps", &EmitParticleSystemOnAchieveOrFailCheckableEvent::ps);
    }

    void EventCheckableOnAchieve() override { FlipEmission(); }
    void EventCheckableOnFail() override { FlipEmission(); }

private:
    void FlipEmission();
};

// Shakes the player's camera: strongly when the player has room to stand, softly otherwise.
class ShakePlayerCameraOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ShakePlayerCameraOnAchieveCheckableEvent::player);
    }

    void EventCheckableOnAchieve() override;
};

// Sets the speed of a rail cart at once.
class SetSpeedToRailCartOnAchieveCheckableEvent final : public CheckableEventReactionBase {
public:
    Engine::Ref<Engine::RailCart> railCart;
    float speed = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("railCart", &SetSpeedToRailCartOnAchieveCheckableEvent::railCart);
        f.Field("speed", &SetSpeedToRailCartOnAchieveCheckableEvent::speed);
    }

    void SetSpeed();

protected:
    void OnAchieved() override { SetSpeed(); }
};

}  // namespace Zundrel::Game::Environment
