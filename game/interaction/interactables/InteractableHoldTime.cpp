/*
 * Runs a timed hold in which a tween raises the HUD image's fill to 1 over holdingTime seconds,
 * and the end of the fill starts the ordinary response. ItemResponseToInteraction launches the
 * tween and awaits it, while the completion runs on its own through CompleteUnawaited into
 * InteractionCompleted. InteractWithoutCondition enters that same completion directly. fillHeld_
 * stays set after a completed fill, so StopInteraction must run before another fill can start.
 */
#include "game/interaction/interactables/InteractableHoldTime.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/audio/interface/IAudioProvider.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Interaction {

void InteractableHoldTime::Inject(Views::ICanvasRoot* canvasRoot, Game::Audio::IAudioProvider* aProvider) {
    // Without a canvas the reference stays empty: nothing is drawn, but the tween still runs for
    // holdingTime and completes the hold.
    holdingImage_ = canvasRoot != nullptr ? canvasRoot->HoldingInteractionImage() : nullptr;
    audioProvider_ = aProvider;
}

void InteractableHoldTime::Start() {
    SetFill(0.0f);
}

void InteractableHoldTime::SetFill(float value) {
    if (Engine::Image* image = holdingImage_.Get()) {
        image->SetFillAmount(value);
    }
}

float InteractableHoldTime::Fill() const {
    const Engine::Image* image = holdingImage_.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

Engine::Task<> InteractableHoldTime::ItemResponseToInteraction(Engine::CancellationToken cancellationToken) {
    if (fillHeld_) {
        co_return;
    }
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        Engine::Log::Error("InteractableHoldTime on '" + gameObject().name +
                           "': no tween manager, the hold cannot fill");
        co_return;
    }
    // Set only once a tween manager is found, so a start that failed above does not block the next
    // attempt.
    fillHeld_ = true;
    // The getter and setter go through the weak reference: the image may die before the tween ends.
    const Engine::Ref<Engine::Image> image = holdingImage_;
    fillTween_ = tweens->To(
        [image] {
            const Engine::Image* i = image.Get();
            return i != nullptr ? i->fillAmount() : 0.0f;
        },
        [image](float value) {
            if (Engine::Image* i = image.Get()) {
                i->SetFillAmount(value);
            }
        },
        1.0f, holdingTime);
    // Tied to this component, so the completion never runs into a destroyed interactable.
    fillTween_.SetTarget(this).OnComplete(
        [this, cancellationToken] { CompleteUnawaited(cancellationToken).Forget(); });
    if (audioName.has_value() && audioProvider_ != nullptr) {
        audioProvider_->Play3DSoundAtTransform(*audioName, transform());
    }
    // Awaits the tween only; reactions started by its completion callback may still be running
    // when this ends.
    co_await Utils::Extensions::DOAsync(fillTween_, cancellationToken);
}

Engine::Task<> InteractableHoldTime::InteractionCompleted(Engine::CancellationToken cancellationToken) {
    // Emptied before the response is awaited, or the shared image would stay full for as long as
    // the reactions last.
    SetFill(0.0f);
    // The qualified call matters: a virtual one would land in this class's override and try to
    // start a fill.
    co_await Interactable::ItemResponseToInteraction(cancellationToken);
    TryDisable();
}

Engine::Task<> InteractableHoldTime::CompleteUnawaited(Engine::CancellationToken cancellationToken) {
    // Stays empty on success and on cancellation, so neither writes an error line.
    std::optional<std::string> failure;
    try {
        co_await InteractionCompleted(cancellationToken);
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (failure.has_value()) {
        Engine::Log::Error("InteractableHoldTime on '" + gameObject().name +
                           "': a reaction to the completed hold failed: " + *failure);
    }
}

Engine::Task<bool> InteractableHoldTime::InteractWithoutCondition(
    Engine::CancellationToken cancellationToken) {
    // Exceptions reach the awaiting caller here, because CompleteUnawaited and its catch blocks
    // are not involved.
    co_await InteractionCompleted(cancellationToken);
    co_return true;
}

void InteractableHoldTime::StopInteraction() {
    // The handle and the flag are cleared before the kill, so code that reacts to it already sees
    // no hold in progress.
    Engine::Tween tween = fillTween_;
    fillTween_ = {};
    fillHeld_ = false;
    tween.Kill(false);
    // Follows the kill, so that the tween cannot write a later value over the zero.
    SetFill(0.0f);
    if (audioName.has_value() && audioProvider_ != nullptr) {
        audioProvider_->Stop3DSoundOfTransform(*audioName, transform());
    }
    // Raised on every call, even when no fill was running.
    onCancelHoldInteraction_.Invoke();
}

}  // namespace Zundrel::Game::Interaction
