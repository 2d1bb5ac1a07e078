/*
 * Plays a particle effect after a delay when an interaction begins and, for holds, stops it when
 * the hold is cancelled. Each component adds its handlers on enable and removes them on disable. A
 * begin handler starts PlayAfterDelay and returns without waiting for it, and both components
 * share DelayedPlay for the wait and the play.
 */
#include "game/interaction/interactables/hold/HoldParticleBehaviours.h"

#include "engine/core/SceneObject.h"

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {

namespace Engine = Zundrel::Engine;

namespace {

// Waits the delay in game time under the app-wide token, then plays; a cancelled wait plays nothing.
// The owner comes first so the wait never resumes once that component is gone.
Engine::Task<> DelayedPlay(Engine::Component& /*owner*/, Zundrel::Utils::ITimeAdapter* timeAdapter,
                           Zundrel::Utils::ICancellationTokenProvider* ctProvider, int milliseconds,
                           Engine::Ref<Engine::ParticleEffect> particles) {
    // Without a time adapter there is no wait and the effect plays at once, whatever the delay.
    if (timeAdapter != nullptr) {
        const Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
        co_await timeAdapter->Delay(milliseconds, token);
    }
    // Looked up only now, since the effect may have been destroyed during the wait.
    if (Engine::ParticleEffect* effect = particles.Get()) {
        effect->Play();
    }
}

}  // namespace

void PlayParticleSystemOnInteractionBegin::OnEnable() {
    if (auto* target = interactable.Get()) {
        target->OnInteractionBegin().Add(this, &PlayParticleSystemOnInteractionBegin::DoOnInteractionBegin);
        // Remembers the object actually listened to, so OnDisable leaves the right one even if
        // interactable is reassigned in the meantime.
        subscribed_ = target;
    }
}

void PlayParticleSystemOnInteractionBegin::OnDisable() {
    if (auto* target = subscribed_.Get()) {
        target->OnInteractionBegin().Remove(this,
                                            &PlayParticleSystemOnInteractionBegin::DoOnInteractionBegin);
    }
    subscribed_ = nullptr;
}

void PlayParticleSystemOnInteractionBegin::DoOnInteractionBegin() {
    // The task is let go, so the code raising the event does not wait for the delay.
    PlayAfterDelay().Forget();
}

Engine::Task<> PlayParticleSystemOnInteractionBegin::PlayAfterDelay() {
    co_await DelayedPlay(*this, timeAdapter, ctProvider, activationDelayOnMilliseconds, particleSystem);
}

void PlayParticleSystemOnInteractionHoldTime::OnEnable() {
    if (auto* target = interactable.Get()) {
        target->OnInteractionBegin().Add(this,
                                         &PlayParticleSystemOnInteractionHoldTime::DoOnInteractionBegin);
        target->OnCancelHoldInteraction().Add(
            this, &PlayParticleSystemOnInteractionHoldTime::DoOnCancelHoldInteraction);
        subscribed_ = target;
    }
}

void PlayParticleSystemOnInteractionHoldTime::OnDisable() {
    if (auto* target = subscribed_.Get()) {
        target->OnInteractionBegin().Remove(this,
                                            &PlayParticleSystemOnInteractionHoldTime::DoOnInteractionBegin);
        // Both handlers added in OnEnable have to come off here, or a disabled component would
        // still react to the hold.
        target->OnCancelHoldInteraction().Remove(
            this, &PlayParticleSystemOnInteractionHoldTime::DoOnCancelHoldInteraction);
    }
    subscribed_ = nullptr;
}

void PlayParticleSystemOnInteractionHoldTime::DoOnInteractionBegin() {
    PlayAfterDelay().Forget();
}

void PlayParticleSystemOnInteractionHoldTime::DoOnCancelHoldInteraction() {
    // Acts without the delay used for the start, and does nothing if the effect is gone.
    if (Engine::ParticleEffect* effect = particleSystem.Get()) {
        effect->Stop();
    }
}

Engine::Task<> PlayParticleSystemOnInteractionHoldTime::PlayAfterDelay() {
    co_await DelayedPlay(*this, timeAdapter, ctProvider, activationDelayOnMilliseconds, particleSystem);
}

}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
