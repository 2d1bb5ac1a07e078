/*
 * Two small components turn a signal from outside the enemy's behaviour code into an action on the
 * enemy. The first publishes a method that a clip can call by name, and holds no state beyond its
 * two fields. The second listens to a checkable event through its binding: a subclass picks
 * achieve or fail in OnEnable, and OnDisable takes the handler off again, so it can be switched on
 * and off many times.
 */
#pragma once

#include <string>

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"
#include "game/enemy/ai/core/BasicAI.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/reactions/CheckableEventBinding.h"

namespace Zundrel::Game::IA::Enemy {

// "ForceEndBehaviour", called by a clip: the enemy switches at once to the behaviour of changeToState.
class ForceEndBehaviourFromAnimationEvent : public Engine::Component,
                                            public Engine::MethodTarget<ForceEndBehaviourFromAnimationEvent> {
public:
    Engine::Ref<BasicAI> ai;
    // Patrol applies when the level data gives no other state.
    Behaviour::State changeToState = Behaviour::State::Patrol;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ai", &ForceEndBehaviourFromAnimationEvent::ai);
        f.Field("changeToState", &ForceEndBehaviourFromAnimationEvent::changeToState);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        // Clips refer to this text, not to the C++ name, so a change here must be matched in the
        // clips.
        m.Add("ForceEndBehaviour", &ForceEndBehaviourFromAnimationEvent::ForceEndBehaviour);
    }

    void ForceEndBehaviour();
};

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Behaviour {

// While enabled, every notification of the checkable event sends the enemy to its animation player's spot.
class PlayEnemyAnimatorAnimationOnCheckableEvent : public Engine::Component {
public:
    Engine::Ref<EnemyAnimatorAnimationPlayer> animatorAnimationPlayer;
    // Matched exactly by the provider and read when the component is enabled.
    std::string checkableEventToCheck;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animatorAnimationPlayer",
                &PlayEnemyAnimatorAnimationOnCheckableEvent::animatorAnimationPlayer);
        f.Field("checkableEventToCheck", &PlayEnemyAnimatorAnimationOnCheckableEvent::checkableEventToCheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayEnemyAnimatorAnimationOnCheckableEvent::checkableEventsProvider);
    }

    // Pairs with the Bind in OnEnable: notifications sent while the component is disabled do not
    // reach it.
    void OnDisable() override { binding_.Unbind(); }
    // After an OnDisable this second Unbind finds no event held and removes nothing.
    void OnDestroy() override { binding_.Unbind(); }

protected:
    // The base never calls this itself, so a subclass has to do it in OnEnable or the component
    // stays idle.
    void Bind(CheckableEventBinding::On on);

private:
    void PlayAnimation();

    CheckableEventBinding binding_;
};

class PlayEnemyAnimatorAnimationOnAchieveCheckableEvent : public PlayEnemyAnimatorAnimationOnCheckableEvent {
public:
    void OnEnable() override { Bind(CheckableEventBinding::On::Achieve); }
};

// Differs from the achieve variant only in the side it binds to, so one event can drive both, each
// with its own animation player.
class PlayEnemyAnimatorAnimationOnFailCheckableEvent : public PlayEnemyAnimatorAnimationOnCheckableEvent {
public:
    void OnEnable() override { Bind(CheckableEventBinding::On::Fail); }
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
