#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/ParticleEffect.h"
#include "game/interaction/interface/IHitInteractableConsequence.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::Game::Audio {
class IAudioProvider;
}

// Reactions to each hit short of the count of a several-hits interactable; it awaits them in turn.
namespace Zundrel::Game::Interaction {

// Plays the animator's default state from its start and ends when one pass of it is over, so the
// consequences after it wait for the animation.
class AnimationOnHitInteractable : public Engine::Component, public IHitInteractableConsequence {
public:
    Engine::Ref<Engine::Animator> animation;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animation", &AnimationOnHitInteractable::animation);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AnimationOnHitInteractable::timeAdapter);
    }

    Engine::Task<> OnHitInteractable(Engine::CancellationToken cancellationToken) override;
};

// Plays a sound group in 3D at its own object; no noise.
class PlaySoundOnHitInteractable : public Engine::Component, public IHitInteractableConsequence {
public:
    std::string soundName;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("soundName", &PlaySoundOnHitInteractable::soundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnHitInteractable::audioProvider);
    }

    Engine::Task<> OnHitInteractable(Engine::CancellationToken cancellationToken) override;
};

// Plays a particle system again from its start.
class ParticlesOnHitInteractable : public Engine::Component, public IHitInteractableConsequence {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &ParticlesOnHitInteractable::ps);
    }

    Engine::Task<> OnHitInteractable(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::Interaction
