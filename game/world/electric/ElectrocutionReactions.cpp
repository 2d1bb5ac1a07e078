/*
 * Connects the electrocuted and projectile-hit states of an object to reactions: animator states,
 * checkable events, an interactable, character death, and a material and particle effect. The base
 * classes find the state component on their own object in Start, subscribe to it and unsubscribe
 * in OnDestroy; the concrete classes supply the handlers. Where a class handles the restore as
 * well, it reverses the first step: Achieve is followed by Fail, Kill by Recover. The visual
 * effect instead ends after its own waiting time, not on the restore event.
 */
#include "game/world/electric/ElectrocutionReactions.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/world/reactions/ReactionSupport.h"

namespace Zundrel::Game::Environment {

namespace {

constexpr float kCrossFadeSeconds = 0.1f;

void SetEvent(CheckableEvents::ICheckableEventsProvider* provider, const std::string& name, bool achieve) {
    if (provider == nullptr) {
        return;
    }
    // The call is made whatever state the event is in; no comparison is done first.
    auto checkableEvent = provider->GetCheckableEvent(name);
    if (achieve) {
        checkableEvent->Achieve();
    } else {
        checkableEvent->Fail();
    }
}

void CrossFade(const Engine::Ref<Engine::Animator>& animator, const std::string& state) {
    if (Engine::Animator* target = animator.Get()) {
        target->CrossFadeInFixedTime(state, kCrossFadeSeconds);
    }
}

// Takes the event accessor as a member pointer, so a virtual accessor resolves to the same
// override as at subscription; ElectrocutableBasicTemp, for one, returns its own event from
// OnElectrocuted. Does nothing when the target is gone or the handle was never set, and clears the
// handle in each case. It fits only events without arguments.
template <class I>
void Unsubscribe(const Engine::InterfaceRef<I>& ref, Engine::Event<>& (I::*event)(),
                 Engine::EventHandle& handle) {
    if (I* target = ref.Get(); target != nullptr && handle) {
        (target->*event)().Remove(handle);
    }
    handle = {};
}

}  // namespace

void OnElectrocuted::Start() {
    electrocutable.Reset(GetComponent<IElectrocutable>());
    // An object without an electrocutable is accepted silently here, while the version with a
    // restore logs an error.
    if (IElectrocutable* target = electrocutable.Get()) {
        electrocutedHandle_ = target->OnElectrocuted().Add([this] { DoOnElectrocuted(); });
    }
}

void OnElectrocuted::OnDestroy() {
    Unsubscribe(electrocutable, &IElectrocutable::OnElectrocuted, electrocutedHandle_);
}

void OnElectrocutedAndRestored::Start() {
    electrocutable.Reset(GetComponent<IElectrocutable>());
    IElectrocutable* target = electrocutable.Get();
    if (target == nullptr) {
        Engine::Log::Error("Electrocution reaction on '" + gameObject().name +
                           "': its object has no electrocutable");
        return;
    }
    electrocutedHandle_ = target->OnElectrocuted().Add([this] { DoOnElectrocuted(); });
    // The restore handler can run without the electrocuted one before it:
    // ElectrocutableBasic::Electrocute(time) raises OnTemporarilyElectrocuted and later
    // OnRestored, but not OnElectrocuted. Handlers must not assume that the two come in pairs.
    restoredHandle_ = target->OnRestored().Add([this] { DoOnRestoredAfterElectrocuted(); });
}

void OnElectrocutedAndRestored::OnDestroy() {
    Unsubscribe(electrocutable, &IElectrocutable::OnElectrocuted, electrocutedHandle_);
    Unsubscribe(electrocutable, &IElectrocutable::OnRestored, restoredHandle_);
}

using IA::Enemy::HitEnemy::IHittableByProjectil;

void OnHittedByProjectil::Start() {
    hittableByProjectil.Reset(GetComponent<IHittableByProjectil>());
    if (IHittableByProjectil* target = hittableByProjectil.Get()) {
        hitHandle_ = target->OnHit().Add([this] { DoOnHittedByProjectil(); });
    }
}

void OnHittedByProjectil::OnDestroy() {
    Unsubscribe(hittableByProjectil, &IHittableByProjectil::OnHit, hitHandle_);
}

void OnHittedByProjectilAndRestored::Start() {
    hittableByProjectil.Reset(GetComponent<IHittableByProjectil>());
    IHittableByProjectil* target = hittableByProjectil.Get();
    if (target == nullptr) {
        Engine::Log::Error("Projectile-hit reaction on '" + gameObject().name +
                           "': its object has no hittable");
        return;
    }
    hitHandle_ = target->OnHit().Add([this] { DoOnHittedByProjectil(); });
    // As with electrocution, a timed Hit on HittableByProjectilBasic raises the restore event
    // without OnHit before it.
    restoredHandle_ = target->OnRestoreFromHit().Add([this] { DoOnRestoredByHittedByProjectil(); });
}

void OnHittedByProjectilAndRestored::OnDestroy() {
    Unsubscribe(hittableByProjectil, &IHittableByProjectil::OnHit, hitHandle_);
    Unsubscribe(hittableByProjectil, &IHittableByProjectil::OnRestoreFromHit, restoredHandle_);
}

void AnimatorStateOnElectrocuted::DoOnElectrocuted() {
    CrossFade(animator, electrocuteStateName);
}

void AnimatorStateOnHittedByProjectil::DoOnHittedByProjectil() {
    CrossFade(animator, hitStateName);
}

void AchieveCheckableEventOnElectrocuted::DoOnElectrocuted() {
    SetEvent(checkableEventsProvider, checkableEventName, true);
}

void AchieveCheckableEventOnElectrocuted::DoOnRestoredAfterElectrocuted() {
    SetEvent(checkableEventsProvider, checkableEventName, false);
}

void AchieveCheckableEventOnHittedByProjectil::DoOnHittedByProjectil() {
    SetEvent(checkableEventsProvider, checkableEventName, true);
}

void AchieveCheckableEventOnHittedByProjectil::DoOnRestoredByHittedByProjectil() {
    SetEvent(checkableEventsProvider, checkableEventName, false);
}

void DisableInteractableOnElectrocuted::SetInteractable(bool enabled) {
    if (auto* target = RequiredOn<Interaction::IInteractable>(*this, "DisableInteractableOnElectrocuted",
                                                              interactableToDisable, "interactableToDisable",
                                                              "interactable")) {
        target->SetEnabled(enabled);
    }
}

void CharacterDeathOnElectrocutedAndRestored::DoOnElectrocuted() {
    if (auto* manager = characterDeathManager.Get()) {
        manager->Kill();
    }
}

void CharacterDeathOnElectrocutedAndRestored::DoOnRestoredAfterElectrocuted() {
    if (auto* manager = characterDeathManager.Get()) {
        manager->Recover();
    }
}

void CharacterDeathOnHittedByProjectilAndRestored::DoOnHittedByProjectil() {
    if (auto* manager = characterDeathManager.Get()) {
        manager->Kill();
    }
}

void CharacterDeathOnHittedByProjectilAndRestored::DoOnRestoredByHittedByProjectil() {
    if (auto* manager = characterDeathManager.Get()) {
        manager->Recover();
    }
}

}  // namespace Zundrel::Game::Environment

namespace Vorn::Code::VFX {

namespace Engine = Zundrel::Engine;

void ElectrocutedVFX::Start() {
    // The base must run first: it fills electrocutable, which the next step reads. The second
    // subscription is needed because a timed shock on ElectrocutableBasic does not raise
    // OnElectrocuted.
    OnElectrocuted::Start();
    if (auto* target = electrocutable.Get()) {
        temporaryHandle_ = target->OnTemporarilyElectrocuted().Add([this](float) { DoOnElectrocuted(); });
    }
}

void ElectrocutedVFX::OnDestroy() {
    OnElectrocuted::OnDestroy();
    // The base OnDestroy leaves electrocutable set, so the target can still be reached here. This
    // handle is removed by hand because its event carries a float, which Unsubscribe does not
    // take.
    if (auto* target = electrocutable.Get(); target != nullptr && temporaryHandle_) {
        target->OnTemporarilyElectrocuted().Remove(temporaryHandle_);
    }
    temporaryHandle_ = {};
}

void ElectrocutedVFX::DoOnElectrocuted() {
    React().Forget();
}

void ElectrocutedVFX::GiveMaterials() {
    if (Engine::MeshRenderer* target = renderer.Get()) {
        // Replaces the renderer's whole material list with the kept one, so materials set on it
        // from elsewhere since the first reaction are overwritten.
        target->sharedMaterials = rendererMaterials_;
    }
}

void ElectrocutedVFX::AchieveNamed(const std::string& name) {
    // An empty name means that no event is wanted for that moment.
    if (!name.empty() && checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(name)->Achieve();
    }
}

Engine::Task<> ElectrocutedVFX::React() {
    // The renderer's materials are copied once, at the first reaction, and the copy is edited from
    // then on. A list of A and B becomes A, B and the electrocuted material, and Restore brings it
    // back to A and B.
    if (!materialsBuilt_) {
        if (const Engine::MeshRenderer* target = renderer.Get()) {
            rendererMaterials_ = target->sharedMaterials;
        }
        materialsBuilt_ = true;
    }
    // Reactions can overlap: ElectrocutableBasicTemp raises both subscribed events for one shock,
    // so React starts twice. The search keeps the material from being added a second time.
    if (electrocutedMaterial != nullptr && std::find(rendererMaterials_.begin(), rendererMaterials_.end(),
                                                     electrocutedMaterial) == rendererMaterials_.end()) {
        rendererMaterials_.push_back(electrocutedMaterial);
    }
    GiveMaterials();
    if (Engine::ParticleEffect* particles = electrocutedParticles.Get()) {
        // The object is activated before Play, since Restore leaves it inactive.
        particles->gameObject().SetActive(true);
        particles->Play();
    }
    AchieveNamed(eventToAchieveWhenParticlesPlay);
    if (timeAdapter == nullptr) {
        co_return;
    }
    // The component may be destroyed during the wait, and Restore uses its members, so it runs
    // only if the reference still finds it.
    const Engine::Ref<ElectrocutedVFX> self(this);
    co_await timeAdapter->Delay(waitingTimeInMilliseconds);
    if (self.Get() != nullptr) {
        Restore();
    }
}

void ElectrocutedVFX::Restore() {
    if (electrocutedMaterial != nullptr) {
        // Removes by value, so a second Restore after overlapping reactions finds nothing more to
        // erase and hands over the same list.
        std::erase(rendererMaterials_, electrocutedMaterial);
    }
    GiveMaterials();
    if (Engine::ParticleEffect* particles = electrocutedParticles.Get()) {
        particles->Stop();
        particles->gameObject().SetActive(false);
    }
    AchieveNamed(eventToAchieveWhenParticlesStop);
}

}  // namespace Vorn::Code::VFX
