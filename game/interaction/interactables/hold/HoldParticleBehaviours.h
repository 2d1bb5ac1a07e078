/*
 * Declares two components that tie a particle effect to the course of an interaction: one reacts
 * to the begin alone, the other also to a cancelled hold. Declared fields carry the scene's
 * settings, injection supplies the clock and the token source, and enabling subscribes to the
 * chosen interactable. The classes repeat the same settings and share no base beyond Component, so
 * a change to one does not reach the other.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/InteractableHoldTime.h"

namespace Vorn::Code::Game::Interaction::InteractableBehaviours {

// Plays a particle system a little after each interaction begin, without holding the interaction up.
class PlayParticleSystemOnInteractionBegin : public Zundrel::Engine::Component {
public:
    // Read when the component is enabled; a value set later takes effect at the next enabling.
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::Interactable> interactable;
    Zundrel::Engine::Ref<Zundrel::Engine::ParticleEffect> particleSystem;
    // Game time between the begin and the play: 500 is half a second. Each begin starts its own
    // wait, so two quick begins lead to two plays.
    int activationDelayOnMilliseconds = 0;
    // May be null, in which case the effect plays without delay.
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    // Declares only the values set per object; the injected pointers and subscribed_ stay out.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &PlayParticleSystemOnInteractionBegin::interactable);
        f.Field("particleSystem", &PlayParticleSystemOnInteractionBegin::particleSystem);
        f.Field("activationDelayOnMilliseconds",
                &PlayParticleSystemOnInteractionBegin::activationDelayOnMilliseconds);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayParticleSystemOnInteractionBegin::timeAdapter);
        f.Inject(&PlayParticleSystemOnInteractionBegin::ctProvider);
    }

    void OnEnable() override;
    void OnDisable() override;
    void DoOnInteractionBegin();

private:
    Zundrel::Engine::Task<> PlayAfterDelay();

    // Set while enabled and cleared on disable; stays empty if interactable was unset at enabling.
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::Interactable> subscribed_;
};

// The same delayed play on each begin of a hold, and an immediate stop when the hold is stopped.
class PlayParticleSystemOnInteractionHoldTime : public Zundrel::Engine::Component {
public:
    // Typed as a hold because this class also listens to OnCancelHoldInteraction.
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::InteractableHoldTime> interactable;
    Zundrel::Engine::Ref<Zundrel::Engine::ParticleEffect> particleSystem;
    int activationDelayOnMilliseconds = 0;
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &PlayParticleSystemOnInteractionHoldTime::interactable);
        f.Field("particleSystem", &PlayParticleSystemOnInteractionHoldTime::particleSystem);
        f.Field("activationDelayOnMilliseconds",
                &PlayParticleSystemOnInteractionHoldTime::activationDelayOnMilliseconds);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayParticleSystemOnInteractionHoldTime::timeAdapter);
        f.Inject(&PlayParticleSystemOnInteractionHoldTime::ctProvider);
    }

    void OnEnable() override;
    void OnDisable() override;
    void DoOnInteractionBegin();
    // Stops the effect right away; the delay applies to the start only.
    void DoOnCancelHoldInteraction();

private:
    Zundrel::Engine::Task<> PlayAfterDelay();

    // Both handlers are removed from this object, not from whatever interactable names by then.
    Zundrel::Engine::Ref<Zundrel::Game::Interaction::InteractableHoldTime> subscribed_;
};

}  // namespace Vorn::Code::Game::Interaction::InteractableBehaviours
