/*
 * Small components that react to a character's death, recovery or arrival by changing its walking,
 * sounds, animation or interactables, plus a few that act on start, on enable or each frame. Three
 * bases add a handler in Start and remove it in OnDestroy, and the derived classes supply what the
 * handler does. Some form a loop: a behaviour begins and walks the character, the arrival starts a
 * stay, and the end of the stay begins the behaviour again.
 */
#include "game/enemy/ai/characters/CharacterReactions.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Character {
namespace {

void MissingField(const Engine::Component& reaction, const char* type, const char* field) {
    Engine::Log::Error(std::string(type) + " on '" + reaction.gameObject().name + "': field '" + field +
                       "' is empty; nothing happens");
}

void SetInteractableEnabled(const Engine::Component& reaction, const char* type,
                            const Engine::Ref<Engine::SceneObject>& target, bool enable) {
    const Engine::SceneObject* object = target.Get();
    auto* interactable = object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
    // Two cases end here, an unset field and an object that carries no IInteractable; both are
    // logged under the same field name.
    if (interactable == nullptr) {
        MissingField(reaction, type, "interactableToSet");
        return;
    }
    interactable->SetEnabled(enable);
}

}  // namespace

void CharacterOnDead::Start() {
    if (CharacterDeathManager* manager = GetComponent<CharacterDeathManager>()) {
        // Remembered so that OnDestroy removes the handler from the very manager it was added to,
        // without a second lookup. If none is found the reference stays empty and OnDestroy does
        // nothing.
        characterDeathManager_ = manager;
        manager->OnDead().Add(this, &CharacterOnDead::DoOnDead);
    }
}

void CharacterOnDead::OnDestroy() {
    if (CharacterDeathManager* manager = characterDeathManager_.Get()) {
        manager->OnDead().Remove(this, &CharacterOnDead::DoOnDead);
    }
}

void CharacterOnRecoverFromDeath::Start() {
    if (CharacterDeathManager* manager = GetComponent<CharacterDeathManager>()) {
        // Same pairing as in CharacterOnDead, on the recovery event.
        characterDeathManager_ = manager;
        manager->OnRecover().Add(this, &CharacterOnRecoverFromDeath::DoOnRecover);
    }
}

void CharacterOnRecoverFromDeath::OnDestroy() {
    if (CharacterDeathManager* manager = characterDeathManager_.Get()) {
        manager->OnRecover().Remove(this, &CharacterOnRecoverFromDeath::DoOnRecover);
    }
}

void OnCharacterWalkerDestinationReachedConsequence::Start() {
    if (CharacterWalkerNavigation* walker = characterWalkerNavigation.Get()) {
        // Keeps the walker actually subscribed to. The public field may later name another one,
        // and removing through it would leave this handler on the first. An empty field means no
        // subscription, and nothing is logged.
        bound_ = walker;
        walker->OnWalkerDestinationReached().Add(
            this, &OnCharacterWalkerDestinationReachedConsequence::DoOnDestinationReached);
    }
}

void OnCharacterWalkerDestinationReachedConsequence::OnDestroy() {
    if (CharacterWalkerNavigation* walker = bound_.Get()) {
        walker->OnWalkerDestinationReached().Remove(
            this, &OnCharacterWalkerDestinationReachedConsequence::DoOnDestinationReached);
    }
}

void CharacterCannotWalkOnDead::DoOnDead() {
    CharacterWalkerNavigation* walker = characterWalkerNavigation.Get();
    if (walker == nullptr) {
        MissingField(*this, "CharacterCannotWalkOnDead", "characterWalkerNavigation");
        return;
    }
    walker->StopWalking();
    // This class never sets the flag back; CharacterCanWalkOnRecoverFromDeath is the counterpart
    // that does.
    walker->SetCanWalk(false);
}

void StopAllSoundsOnCharacterDeath::DoOnDead() {
    Engine::SceneObject* custom = customTransform.Get();
    // An unset customTransform is a normal setup, so it falls back to this object without an
    // error.
    audioProvider->StopAll3DSoundOfTransform(custom != nullptr ? custom->transform() : transform());
}

void SetInteractableEnableOnCharacterDead::DoOnDead() {
    SetInteractableEnabled(*this, "SetInteractableEnableOnCharacterDead", interactableToSet, setEnable);
}

void CharacterCanWalkOnRecoverFromDeath::DoOnRecover() {
    if (CharacterWalkerNavigation* walker = characterWalkerNavigation.Get()) {
        walker->SetCanWalk(true);
    } else {
        MissingField(*this, "CharacterCanWalkOnRecoverFromDeath", "characterWalkerNavigation");
    }
}

void AnimatorStateOnCharacterRecoverFromDeath::DoOnRecover() {
    if (Engine::Animator* a = animator.Get()) {
        a->CrossFade(recoverStateName, 0.2f);
    } else {
        MissingField(*this, "AnimatorStateOnCharacterRecoverFromDeath", "animator");
    }
}

void BeginBehaviourOnCharacterRecoverFromDeath::DoOnRecover() {
    // Forget lets the event handler return at once; the wait goes on by itself and other listeners
    // are not held up.
    BeginAfterWait().Forget();
}

Engine::Task<> BeginBehaviourOnCharacterRecoverFromDeath::BeginAfterWait() {
    // Seconds become whole milliseconds with the fraction cut off: 1.5 gives 1500, 0.0004 gives 0.
    co_await timeAdapter->Delay(static_cast<int>(secondsToRecover * 1000.0f), ctProvider->GetToken());
    // Resolved after the wait, so the behaviour begun is the one the field names at that moment.
    if (CharacterBehaviour* behaviour = characterBehaviour.Get()) {
        behaviour->BeginBehaviour();
    } else {
        MissingField(*this, "BeginBehaviourOnCharacterRecoverFromDeath", "characterBehaviour");
    }
}

void SetInteractableEnableOnCharacterRecoverFromDeath::DoOnRecover() {
    SetInteractableEnabled(*this, "SetInteractableEnableOnCharacterRecoverFromDeath", interactableToSet,
                           setEnable);
}

void BeginBehaviourOnCharacterWalkerDestinationReached::DoOnDestinationReached() {
    BeginAfterStay().Forget();
}

Engine::Task<> BeginBehaviourOnCharacterWalkerDestinationReached::BeginAfterStay() {
    if (Engine::Trace::IsEnabled()) {
        // The walker may sit on another object than this component, so its name is preferred in
        // the trace.
        const CharacterWalkerNavigation* walker = characterWalkerNavigation.Get();
        Engine::Trace::Record(
            "character", "Stay",
            {{"character", walker != nullptr ? walker->gameObject().name : gameObject().name},
             {"seconds", Engine::Trace::Seconds(secondsToStayAtDestination)}});
    }
    // Converted as in BeginAfterWait, so 2.5 seconds wait 2500 ms. The default of 0 asks for no
    // stay, and the next walk follows without a pause.
    co_await timeAdapter->Delay(static_cast<int>(secondsToStayAtDestination * 1000.0f),
                                ctProvider->GetToken());
    if (CharacterBehaviour* behaviour = characterBehaviour.Get()) {
        behaviour->BeginBehaviour();
    } else {
        MissingField(*this, "BeginBehaviourOnCharacterWalkerDestinationReached", "characterBehaviour");
    }
}

void RandomWalkSpeedOnWalkerDestinationReached::DoOnDestinationReached() {
    if (CharacterWalkerNavigation* walker = characterWalkerNavigation.Get()) {
        // Drawn from the ambient source, like the patrol destinations, so the game's own random
        // draws are not shifted.
        walker->SetWalkSpeed(Engine::Random::AmbientRange(minSpeedValue, maxSpeedValue));
    }
}

void ChangeAnimatorIntParameterOnWalkerDestinationReached::DoOnDestinationReached() {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) {
        MissingField(*this, "ChangeAnimatorIntParameterOnWalkerDestinationReached", "animator");
        return;
    }
    // The whole number is written as a float because the parameter is set through SetFloat. A
    // maxValue of 3 gives 0.0, 1.0 or 2.0; the default of 1 can only give 0.0.
    a->SetFloat(parameterName, static_cast<float>(Engine::Random::AmbientRange(0, maxValue)));
}

void BeginCharacterBehaviourOnStart::Start() {
    if (CharacterBehaviour* behaviour = characterBehaviour.Get()) {
        // Gives the first push to the loop; later rounds can come from
        // BeginBehaviourOnCharacterWalkerDestinationReached.
        behaviour->BeginBehaviour();
    } else {
        MissingField(*this, "BeginCharacterBehaviourOnStart", "characterBehaviour");
    }
}

void RandomizeAnimationTimeOnStart::OnEnable() {
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) {
        // The last argument is the starting point, drawn anew between 0 and 1 on every enable, so
        // a character switched off and on again does not resume its old offset.
        animator->CrossFade(animationName, 0.1f, 0, Engine::Random::AmbientRange(0.0f, 1.0f));
    }
}

void UpdateAnimatorParameterValueWithNavmeshagentSpeed::Update() {
    Engine::Animator* a = animator.Get();
    const Engine::NavMeshAgent* agent = navMeshAgent.Get();
    // A missing reference is passed over silently, since a log line here would repeat every frame.
    if (a != nullptr && agent != nullptr) {
        a->SetFloat(parameterName, agent->speed);
    }
}

}  // namespace Zundrel::Game::Character
