/*
 * Connects reaction components to the springing event of the trap on their object and carries out
 * what each does. The base adds TrapTrappable as a listener in Start and removes it in OnDestroy;
 * since that method is virtual, the event lands in the subclass.
 */
#include "game/interaction/traps/TrapReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zundrel::Game::Interaction::Weapons {

using IA::Enemy::HitEnemy::ITrappable;

void OnTrappableEnterTrap::Start() {
    trap_ = GetComponent<ITrap>();
    if (trap_) {
        trap_->OnTrappableEnter().Add(this, &OnTrappableEnterTrap::TrapTrappable);
    }
}

void OnTrappableEnterTrap::OnDestroy() {
    // The trap may have been destroyed before this component; then there is no event left to
    // leave.
    if (ITrap* trap = trap_.Get()) {
        trap->OnTrappableEnter().Remove(this, &OnTrappableEnterTrap::TrapTrappable);
    }
    trap_ = nullptr;
}

void TrapOnTrappableEnter::TrapTrappable(ITrappable* trappable) {
    if (trappable == nullptr) {
        return;
    }
    const Engine::SceneObject* point = explosionPoint.Get();
    // Falls back to the reaction's own position when no explosion point is set or it is gone.
    const Engine::Vector3 where = point != nullptr ? point->transform().position() : transform().position();
    trappable->FallIntoTrap(where).Forget();
}

void PlaySoundOnTrappableEnter::TrapTrappable(ITrappable* /*trappable*/) {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(soundName, transform());
    }
}

void PlayParticleSystemOnTrappableEnter::TrapTrappable(ITrappable* /*trappable*/) {
    Engine::ParticleEffect* effect = ps.Get();
    if (effect == nullptr) {
        return;
    }
    // Matters when a trap springs again while the effect of the last springing still runs.
    if (effect->isPlaying()) {
        effect->Stop();
    }
    effect->Play();
}

void ActiveObjectOnTrappableEnter::TrapTrappable(ITrappable* /*trappable*/) {
    if (Engine::SceneObject* object = objectToActive.Get()) {
        object->SetActive(true);
    }
}

void SetKinematicOnTrappableEnter::TrapTrappable(ITrappable* /*trappable*/) {
    if (Engine::Rigidbody* body = rb.Get()) {
        body->isKinematic = true;
    }
}

}  // namespace Zundrel::Game::Interaction::Weapons
