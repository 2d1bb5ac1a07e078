/*
 * Three hit consequences that differ in how long they hold up their caller. The animation one
 * keeps its task open for the length of a state, while the sound and particle ones start their
 * effect and return a task that is already complete.
 */
#include "game/interaction/reactions/hits/HitReactions.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> AnimationOnHitInteractable::OnHitInteractable(Engine::CancellationToken cancellationToken) {
    Engine::Animator* animator = animation.Get();
    if (animator == nullptr) {
        Engine::Log::Error("AnimationOnHitInteractable on '" + gameObject().name + "': no animation set");
        co_return;
    }
    // Back to the default state at time 0: the hit replays it from its start.
    animator->Rebind();
    // Read after Rebind, so the wait matches the state then current on layer 0: a length of 1.5
    // waits 1.5 s.
    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
    co_await timeAdapter->Delay(Utils::TimeSpan(length), cancellationToken);
}

Engine::Task<> PlaySoundOnHitInteractable::OnHitInteractable(Engine::CancellationToken) {
    audioProvider->Play3DSoundAtTransform(soundName, transform());
    return Engine::CompletedTask();
}

Engine::Task<> ParticlesOnHitInteractable::OnHitInteractable(Engine::CancellationToken) {
    if (Engine::ParticleEffect* particles = ps.Get()) {
        // Stopping first lets a hit that lands mid-effect restart it.
        if (particles->isPlaying()) {
            particles->Stop();
        }
        particles->Play();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
