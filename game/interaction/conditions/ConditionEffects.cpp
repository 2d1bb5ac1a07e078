/*
 * Carries out the refusal effects, one ShowConditionFeedback body per kind, which the condition on
 * the same object starts together and awaits as a group. Event, activation, death, particle and
 * sound effects do their work inside the call and hand back a finished task, so they add no
 * waiting. Interaction, light, move, shake and text effects return a task that can stay open, and
 * the refusal lasts as long as the longest of them. Injected services that are null are skipped
 * silently, while most unset scene references are logged; in both cases the other effects still
 * play.
 */
#include "game/interaction/conditions/ConditionEffects.h"

#include <string_view>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/interaction/conditions/HudMessage.h"
#include "game/interaction/reactions/world/ObjectTweens.h"

namespace Zundrel::Game::Interaction {

namespace {

// An effect without what it acts on says so and plays nothing.
void LogUnset(const Engine::Component& effect, std::string_view type, std::string_view field) {
    Engine::Log::Error(std::string(type) + " on '" + effect.gameObject().name + "': field '" +
                       std::string(field) + "' is not set; nothing plays");
}

}  // namespace

// The event changes before this call returns. Effects start in component order, so a
// text-by-events effect placed after this one on the same object picks its message with the event
// already achieved, and one placed before it does not.
Engine::Task<> ConditionToInteractAchieveEventEffect::ShowConditionFeedback(Engine::CancellationToken) {
    if (checkableEventsProvider != nullptr) {
        auto event = checkableEventsProvider->GetCheckableEvent(achieveEventName);
        if (!event->Achieved()) {
            event->Achieve();
        }
    }
    return Engine::CompletedTask();
}

// Mirror of the achieve effect: an event that is not achieved is left alone, so repeated refusals
// call Fail again only if something achieved the event in between.
Engine::Task<> ConditionToInteractFailEventEffect::ShowConditionFeedback(Engine::CancellationToken) {
    if (checkableEventsProvider != nullptr) {
        auto event = checkableEventsProvider->GetCheckableEvent(failEventName);
        if (event->Achieved()) {
            event->Fail();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConditionToInteractActiveObjectEffect::ShowConditionFeedback(Engine::CancellationToken) {
    if (Engine::SceneObject* object = objectToActive.Get()) {
        object->SetActive(true);
    } else {
        LogUnset(*this, "ConditionToInteractActiveObjectEffect", "objectToActive");
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConditionToInteractEnableInteractableEffect::ShowConditionFeedback(Engine::CancellationToken) {
    if (Interactable* target = interactable.Get()) {
        target->SetEnabled(true);
    } else {
        LogUnset(*this, "ConditionToInteractEnableInteractableEffect", "interactable");
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConditionToInteractInteractionEffect::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    Interactable* target = interactable.Get();
    if (target == nullptr) {
        LogUnset(*this, "ConditionToInteractInteractionEffect", "interactable");
        co_return;
    }
    // Hands the refusal's token on, so the nested interaction is cancelled through the same token
    // as the refusal that started it.
    co_await target->Interact(cancellationToken);
}

Engine::Task<> ConditionToInteractDieEffect::ShowConditionFeedback(Engine::CancellationToken) {
    // Checking Alive first keeps a second refusal from forcing death on a player who is already
    // dead.
    if (player != nullptr && player->Alive()) {
        player->ForceDeath();
    }
    return Engine::CompletedTask();
}

namespace {
// Replaces slot 0 and leaves further materials as they are: a list of {a, b} becomes {material,
// b}. An empty list gains its first slot, because front() on an empty vector is undefined.
void SetFirstMaterial(Engine::MeshRenderer& renderer, const Engine::AssetRef<Engine::Material>& material) {
    if (renderer.sharedMaterials.empty()) {
        renderer.sharedMaterials.push_back(material);
    } else {
        renderer.sharedMaterials.front() = material;
    }
}
}  // namespace

Engine::Task<> ConditionToInteractLightEffect::ShowConditionFeedback(Engine::CancellationToken) {
    Engine::MeshRenderer* renderer = lightObject.Get();
    if (renderer == nullptr) {
        LogUnset(*this, "ConditionToInteractLightEffect", "lightObject");
        co_return;
    }
    SetFirstMaterial(*renderer, lightMaterial);
    if (timeAdapter != nullptr) {
        // The delay takes no token, so a cancelled refusal does not cut the flash short and the
        // normal material is still put back afterwards.
        co_await timeAdapter->Delay(kFlashMilliseconds);
    }
    // The renderer may have been destroyed during the wait, which would leave the earlier raw
    // pointer dangling. The reference is therefore resolved again, and a renderer that is gone is
    // simply not restored.
    if (Engine::MeshRenderer* still = lightObject.Get()) {
        SetFirstMaterial(*still, normalMaterial);
    }
}

Engine::Task<> ConditionToInteractMoveEffect::ShowConditionFeedback(Engine::CancellationToken) {
    Engine::SceneObject* object = objectToMoveTransform.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (object == nullptr) {
        LogUnset(*this, "ConditionToInteractMoveEffect", "objectToMoveTransform");
        co_return;
    }
    // The body found here is stored in the field, so later refusals reuse it instead of searching
    // again. An object without a body leaves it null, and the move then goes ahead without
    // touching physics.
    if (rb == nullptr) {
        rb = GetComponent<Engine::Rigidbody>();
    }
    if (Engine::Rigidbody* body = rb.Get()) {
        body->isKinematic = false;
    }
    // Tested only after the body was made non-kinematic, so that change happens even when there is
    // no tween manager to run the move.
    if (tweens == nullptr) {
        co_return;
    }
    // Not bound to the refusal's token: a cancelled refusal still finishes its move.
    co_await Utils::Extensions::DOAsync(
        MoveAndRotateSequence(*tweens, object->transform(), finalPosition, finalRotation, animDuration,
                              localMovement, rotateCurve, movementCurve),
        Engine::CancellationToken::None());
}

Engine::Task<> ConditionToInteractParticleSystemEffect::ShowConditionFeedback(Engine::CancellationToken) {
    if (Engine::ParticleEffect* effect = ps.Get()) {
        // The object is switched on before the playing state is read and Play is called. An effect
        // that is already playing is not restarted by another refusal.
        effect->gameObject().SetActive(true);
        if (!effect->isPlaying()) {
            effect->Play();
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConditionToInteractShakeEffect::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    Engine::SceneObject* object = transformToShake.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (object == nullptr) {
        LogUnset(*this, "ConditionToInteractShakeEffect", "transformToShake");
        co_return;
    }
    if (tweens == nullptr) {
        co_return;
    }
    // Unlike the move, the shake is bound to the refusal's token.
    co_await Utils::Extensions::DOAsync(
        tweens->ShakePosition(object->transform(), kShakeSeconds, shakeStrengh, kVibrato, true),
        cancellationToken);
}

// Sound and noise are independent: without an audio provider the noise is still added, and the
// other way round. The task is complete at once, so the refusal does not wait for the sound to
// end.
Engine::Task<> ConditionToInteractSoundEffect::ShowConditionFeedback(Engine::CancellationToken) {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform(), 1.0f, 1.0f, 0.0f);
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConditionToInteractSoundEffectAtCustomTransform::ShowConditionFeedback(
    Engine::CancellationToken) {
    Engine::SceneObject* custom = customTransform.Get();
    // Only the sound follows the custom transform. With customTransform set to a distant bell, the
    // bell is heard there while the noise is added where this effect stands.
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(
            audioName, custom != nullptr ? custom->transform() : transform(), 1.0f, 1.0f, 0.0f);
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConditionToInteractTextEffect::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    if (done_) {
        return Engine::CompletedTask();
    }
    // Marked before the message starts, not after it ends, so a second refusal while the first
    // message is still up shows nothing. A message that is cancelled halfway counts as shown too.
    // Without doOnce the flag stays false and the text is shown on each refusal.
    if (doOnce) {
        done_ = true;
    }
    return ShowHudMessage(canvasRoot, localizationService, responseText, cancellationToken);
}

// List order decides, so specific entries belong before general ones. Take {A, B} -> m1, {A} ->
// m2, {} -> m3: with only A achieved, the first entry fails at B and m2 is returned; with nothing
// achieved, m3 is. Placed first, the {} entry would hide the other two.
std::string ConditionToInteractByCheckableEventTextEffect::PickMessage() const {
    for (const ConditionToText& entry : conditionsToText) {
        bool all = true;
        for (const std::string& name : entry.achievedCheckableEvents) {
            // Without a provider no named event counts as achieved, so only an entry with an empty
            // event list can still match.
            if (checkableEventsProvider == nullptr ||
                !checkableEventsProvider->GetCheckableEvent(name)->Achieved()) {
                all = false;
                break;
            }
        }
        if (all) {
            return entry.message;
        }
    }
    return {};
}

Engine::Task<> ConditionToInteractByCheckableEventTextEffect::ShowConditionFeedback(
    Engine::CancellationToken cancellationToken) {
    if (done_) {
        return Engine::CompletedTask();
    }
    if (doOnce) {
        done_ = true;
    }
    const std::string message = PickMessage();
    // Empty when no entry matched, or when the matching entry has an empty message; either way the
    // HUD is left alone and the refusal does not wait.
    if (message.empty()) {
        return Engine::CompletedTask();
    }
    return ShowHudMessage(canvasRoot, localizationService, message, cancellationToken);
}

}  // namespace Zundrel::Game::Interaction
