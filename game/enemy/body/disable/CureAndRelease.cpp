/*
 * Small components that take an enemy out of play or let it go, each driven by an event or a
 * trigger. One ties an interactable to the disabler's AI events until it is first used. A trigger
 * volume calls Cure on what enters it, and the replacing cure then stops the enemy, shrinks it,
 * and puts a copy of a template in its place. The last one waits for a checkable event and sends
 * the enclosed enemy to a set position. Handlers added in Start are removed in OnDestroy.
 */
#include "game/enemy/body/disable/CureAndRelease.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA::Enemy {

// Both interfaces are looked up on the same object and either may be missing; the handlers are
// added only for what was found.
void EnableInteractableOnDisableAI::Start() {
    Engine::SceneObject* object = interactable.Get();
    interactable_ = object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
    grabbable_ = object != nullptr ? object->GetComponent<Interaction::IGrabbable>() : nullptr;
    // Stop clears this copy, so the configured field keeps its value.
    disabler_ = enemyDisabler;
    if (Abilities::EnemyDisabler* disabler = disabler_.Get()) {
        disabler->OnDisableAI().Add(this, &EnableInteractableOnDisableAI::EnableInteractable);
        disabler->OnEnableAI().Add(this, &EnableInteractableOnDisableAI::DisableInteractable);
    }
    if (Interaction::IInteractable* target = interactable_.Get()) {
        target->OnInteract().Add(this, &EnableInteractableOnDisableAI::Stop);
    }
    if (Interaction::IGrabbable* item = grabbable_.Get()) {
        item->OnGrab().Add(this, &EnableInteractableOnDisableAI::Stop);
    }
    // Begins locked; the next OnDisableAI unlocks it.
    DisableInteractable();
}

void EnableInteractableOnDisableAI::OnDestroy() {
    Stop();
}

void EnableInteractableOnDisableAI::EnableInteractable() {
    if (Interaction::IInteractable* target = interactable_.Get()) {
        target->SetEnabled(true);
    }
}

void EnableInteractableOnDisableAI::DisableInteractable() {
    if (Interaction::IInteractable* target = interactable_.Get()) {
        target->SetEnabled(false);
    }
}

// Ends the coupling without touching the enabled state: an item taken while the AI is off stays
// usable when the AI comes back. It also runs from OnDestroy, possibly a second time, when the
// cleared disabler_ skips the first block.
void EnableInteractableOnDisableAI::Stop() {
    if (Abilities::EnemyDisabler* disabler = disabler_.Get()) {
        disabler->OnDisableAI().Remove(this, &EnableInteractableOnDisableAI::EnableInteractable);
        disabler->OnEnableAI().Remove(this, &EnableInteractableOnDisableAI::DisableInteractable);
    }
    if (Interaction::IInteractable* target = interactable_.Get()) {
        target->OnInteract().Remove(this, &EnableInteractableOnDisableAI::Stop);
    }
    if (Interaction::IGrabbable* item = grabbable_.Get()) {
        item->OnGrab().Remove(this, &EnableInteractableOnDisableAI::Stop);
    }
    disabler_ = nullptr;
}

void EnemyCurableReplace::Cure() {
    if (!canCure) {
        return;
    }
    // Cleared before the sequence starts, because that sequence spans several frames and another
    // trigger entry meanwhile would make a second copy.
    canCure = false;
    CureSequence().Forget();
}

// Marks the enemy as not alive first, then stops walking and AI, so it is out of play before the
// first await. Each of these components is optional.
Engine::Task<> EnemyCurableReplace::CureSequence() {
    if (auto* killable = GetComponent<IKillable>()) {
        killable->SetIsAlive(false);
    }
    if (auto* walker = GetComponent<IEnemyWalker>()) {
        walker->StopAbility();
    }
    if (auto* ai = GetComponent<IAI>()) {
        ai->StopAI();
    }
    if (!cureAudioName.empty() && audioProvider != nullptr) {
        audioProvider->Play3DSoundAtPosition(cureAudioName, transform().position());
    }
    // Without a tween manager the effects are skipped and the replacement happens at once. With
    // one, the two steps of 0.1 s delay it by 0.2 s.
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens != nullptr) {
        Engine::Tween shrink = tweens->Sequence();
        shrink.Append(tweens->Scale(transform(), Engine::Vector3(1.2f), 0.1f));
        shrink.Append(tweens->Scale(transform(), Engine::Vector3(0.5f), 0.1f));
        // Bound to this component's lifetime, since the tween scales its own transform.
        co_await Utils::Extensions::DOAsync(shrink, LifetimeToken());
    }
    if (!replacement || factory == nullptr) {
        Engine::Log::Error(
            "EnemyCurableReplace on '" + gameObject().name +
            "': field 'replacement' has no template (or no factory); the enemy is only hidden");
        gameObject().SetActive(false);
        co_return;
    }
    Engine::SceneObject& copy = factory->InstantiateTemplate(*replacement);
    // A copy that can walk is placed through its walker; any other takes position and rotation
    // directly. Its scale is left alone, so the shrunken size of the old enemy does not carry
    // over.
    if (auto* walker = copy.GetComponent<IEnemyWalker>()) {
        walker->MoveToTransformInstant(transform());
    } else {
        copy.transform().SetPosition(transform().position());
        copy.transform().SetRotation(transform().rotation());
    }
    gameObject().SetActive(false);
    if (tweens == nullptr) {
        co_return;
    }
    // A punch of the scale: a shrinking oscillation about the start (vibrato 10, elasticity 1).
    Engine::Ref<Engine::SceneObject> made = &copy;
    const Engine::Vector3 base = copy.transform().localScale();
    const Engine::Vector3 punch(0.3f);
    // Shared by the getter and the setter, so both lambdas work on one value.
    auto progress = std::make_shared<float>(0.0f);
    Engine::Tween punchTween =
        tweens->To([progress] { return *progress; },
                   [progress, made, base, punch](float t) {
                       *progress = t;
                       if (Engine::SceneObject* object = made.Get()) {
                           // Five full waves while t runs from 0 to 1, fading linearly. At t =
                           // 0.05 the sine is 1 and the offset 0.3 * 0.95 = 0.285; at t = 1 the
                           // factor (1 - t) is 0, so the copy ends exactly at its base scale.
                           const float wave = std::sin(t * 10.0f * std::numbers::pi_v<float>);
                           object->transform().SetLocalScale(base + punch * wave * (1.0f - t));
                       }
                   },
                   1.0f, 0.2f);
    // No lifetime token here: the punch belongs to the copy, while this object is already
    // inactive.
    co_await Utils::Extensions::DOAsync(punchTween, Engine::CancellationToken::None());
}

// Colliders without a curable are ignored. Entering repeatedly is harmless for
// EnemyCurableReplace, whose canCure lets only the first call through.
void CureEnemyOnTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (auto* curable = other.GetComponent<IEnemyCurable>()) {
        curable->Cure();
    }
}

// Without a provider there is no subscription, and event_ stays empty, which OnDestroy checks for.
void FreeEnemyOnAchieveCheckableEvent::Start() {
    enclosableEnemy_ = GetComponent<Abilities::IEnclosableEnemy>();
    if (checkableEventsProvider == nullptr) {
        return;
    }
    // Keeping the shared pointer holds the event alive until the handler is removed in OnDestroy.
    event_ = checkableEventsProvider->GetCheckableEvent(eventToCheckName);
    event_->OnAchieve().Add(this, &FreeEnemyOnAchieveCheckableEvent::OnAchieve);
}

void FreeEnemyOnAchieveCheckableEvent::OnDestroy() {
    if (event_) {
        event_->OnAchieve().Remove(this, &FreeEnemyOnAchieveCheckableEvent::OnAchieve);
        event_.reset();
    }
}

void FreeEnemyOnAchieveCheckableEvent::OnAchieve() {
    if (enclosableEnemy_ != nullptr) {
        enclosableEnemy_->CallToPosition(OnFreeGoToPosition);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
