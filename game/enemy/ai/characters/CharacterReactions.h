#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/characters/CharacterWalkerNavigation.h"
#include "game/enemy/ai/interface/CharacterBehaviour.h"
#include "game/enemy/ai/interface/CharacterDeathManager.h"

namespace Zundrel::Game::Character {

// Base of the reactions to the death of the character on the same object; without a death manager there it
// does nothing.
class CharacterOnDead : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnDead() = 0;

private:
    Engine::Ref<CharacterDeathManager> characterDeathManager_;
};

// Base of the reactions to the recovery of the character on the same object; without a death manager there
// it does nothing.
class CharacterOnRecoverFromDeath : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnRecover() = 0;

private:
    Engine::Ref<CharacterDeathManager> characterDeathManager_;
};

// Base of the reactions to the arrivals of an editor-set walker.
class OnCharacterWalkerDestinationReachedConsequence : public Engine::Component {
public:
    Engine::Ref<CharacterWalkerNavigation> characterWalkerNavigation;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterWalkerNavigation",
                &OnCharacterWalkerDestinationReachedConsequence::characterWalkerNavigation);
    }

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnDestinationReached() = 0;

private:
    Engine::Ref<CharacterWalkerNavigation> bound_;
};

// A dead character stops and may not walk.
class CharacterCannotWalkOnDead final : public CharacterOnDead {
public:
    Engine::Ref<CharacterWalkerNavigation> characterWalkerNavigation;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterWalkerNavigation", &CharacterCannotWalkOnDead::characterWalkerNavigation);
    }

protected:
    void DoOnDead() override;
};

// A dead character falls silent: every 3D sound of its own transform, or of the custom one, stops.
class StopAllSoundsOnCharacterDeath final : public CharacterOnDead {
public:
    Engine::Ref<Engine::SceneObject> customTransform;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("customTransform", &StopAllSoundsOnCharacterDeath::customTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&StopAllSoundsOnCharacterDeath::audioProvider);
    }

protected:
    void DoOnDead() override;
};

// On death an interactable is enabled (or disabled): the body can be searched.
class SetInteractableEnableOnCharacterDead final : public CharacterOnDead {
public:
    Engine::Ref<Engine::SceneObject> interactableToSet;
    bool setEnable = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableToSet", &SetInteractableEnableOnCharacterDead::interactableToSet);
        f.Field("setEnable", &SetInteractableEnableOnCharacterDead::setEnable);
    }

protected:
    void DoOnDead() override;
};

// A recovered character may walk again.
class CharacterCanWalkOnRecoverFromDeath final : public CharacterOnRecoverFromDeath {
public:
    Engine::Ref<CharacterWalkerNavigation> characterWalkerNavigation;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterWalkerNavigation", &CharacterCanWalkOnRecoverFromDeath::characterWalkerNavigation);
    }

protected:
    void DoOnRecover() override;
};

// A recovered character's animator fades back to its standing state.
class AnimatorStateOnCharacterRecoverFromDeath final : public CharacterOnRecoverFromDeath {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string recoverStateName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &AnimatorStateOnCharacterRecoverFromDeath::animator);
        f.Field("recoverStateName", &AnimatorStateOnCharacterRecoverFromDeath::recoverStateName);
    }

protected:
    void DoOnRecover() override;
};

// A recovered character begins its behaviour again after a while.
class BeginBehaviourOnCharacterRecoverFromDeath final : public CharacterOnRecoverFromDeath {
public:
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    float secondsToRecover = 0.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterBehaviour", &BeginBehaviourOnCharacterRecoverFromDeath::characterBehaviour);
        f.Field("secondsToRecover", &BeginBehaviourOnCharacterRecoverFromDeath::secondsToRecover,
                Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&BeginBehaviourOnCharacterRecoverFromDeath::timeAdapter);
        f.Inject(&BeginBehaviourOnCharacterRecoverFromDeath::ctProvider);
    }

protected:
    void DoOnRecover() override;

private:
    Engine::Task<> BeginAfterWait();
};

// On recovery an interactable is enabled (or disabled) again.
class SetInteractableEnableOnCharacterRecoverFromDeath final : public CharacterOnRecoverFromDeath {
public:
    Engine::Ref<Engine::SceneObject> interactableToSet;
    bool setEnable = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableToSet", &SetInteractableEnableOnCharacterRecoverFromDeath::interactableToSet);
        f.Field("setEnable", &SetInteractableEnableOnCharacterRecoverFromDeath::setEnable);
    }

protected:
    void DoOnRecover() override;
};

// The character stays a while at each destination, then begins its behaviour again.
class BeginBehaviourOnCharacterWalkerDestinationReached final
    : public OnCharacterWalkerDestinationReachedConsequence {
public:
    Engine::Ref<CharacterBehaviour> characterBehaviour;
    float secondsToStayAtDestination = 0.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        OnCharacterWalkerDestinationReachedConsequence::DeclareFields(f);
        f.Field("characterBehaviour", &BeginBehaviourOnCharacterWalkerDestinationReached::characterBehaviour);
        f.Field("secondsToStayAtDestination",
                &BeginBehaviourOnCharacterWalkerDestinationReached::secondsToStayAtDestination,
                Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&BeginBehaviourOnCharacterWalkerDestinationReached::timeAdapter);
        f.Inject(&BeginBehaviourOnCharacterWalkerDestinationReached::ctProvider);
    }

protected:
    void DoOnDestinationReached() override;

private:
    Engine::Task<> BeginAfterStay();
};

// Each arrival draws the walking speed of the next walk, both bounds included.
class RandomWalkSpeedOnWalkerDestinationReached final
    : public OnCharacterWalkerDestinationReachedConsequence {
public:
    float minSpeedValue = 1.0f;
    float maxSpeedValue = 3.0f;

    template <class F>
    static void DeclareFields(F& f) {
        OnCharacterWalkerDestinationReachedConsequence::DeclareFields(f);
        f.Field("minSpeedValue", &RandomWalkSpeedOnWalkerDestinationReached::minSpeedValue,
                Engine::kNotNegative);
        f.Field("maxSpeedValue", &RandomWalkSpeedOnWalkerDestinationReached::maxSpeedValue,
                Engine::kNotNegative);
    }

protected:
    void DoOnDestinationReached() override;
};

// Each arrival draws a whole number from 0 up to maxValue (excluded) into an animator float parameter (an
// idle variant).
class ChangeAnimatorIntParameterOnWalkerDestinationReached final
    : public OnCharacterWalkerDestinationReachedConsequence {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string parameterName;
    int maxValue = 1;

    template <class F>
    static void DeclareFields(F& f) {
        OnCharacterWalkerDestinationReachedConsequence::DeclareFields(f);
        f.Field("animator", &ChangeAnimatorIntParameterOnWalkerDestinationReached::animator);
        f.Field("parameterName", &ChangeAnimatorIntParameterOnWalkerDestinationReached::parameterName);
        f.Field("maxValue", &ChangeAnimatorIntParameterOnWalkerDestinationReached::maxValue);
    }

protected:
    void DoOnDestinationReached() override;
};

// Begins the character's behaviour when the level starts.
class BeginCharacterBehaviourOnStart final : public Engine::Component {
public:
    Engine::Ref<CharacterBehaviour> characterBehaviour;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterBehaviour", &BeginCharacterBehaviourOnStart::characterBehaviour);
    }

    void Start() override;
};

// Each time it is enabled, the animator on its object fades into the animation at a random point, so that
// characters playing one animation are out of step.
class RandomizeAnimationTimeOnStart final : public Engine::Component {
public:
    std::string animationName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationName", &RandomizeAnimationTimeOnStart::animationName);
    }

    void OnEnable() override;
};

// Keeps an animator float parameter at the agent's speed, each frame.
class UpdateAnimatorParameterValueWithNavmeshagentSpeed final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    std::string parameterName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &UpdateAnimatorParameterValueWithNavmeshagentSpeed::animator);
        f.Field("navMeshAgent", &UpdateAnimatorParameterValueWithNavmeshagentSpeed::navMeshAgent);
        f.Field("parameterName", &UpdateAnimatorParameterValueWithNavmeshagentSpeed::parameterName);
    }

    void Update() override;
};

}  // namespace Zundrel::Game::Character
