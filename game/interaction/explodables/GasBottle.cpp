/*
 * Releases gas from a bottle for a fixed time and then puts the bottle back in its usable state.
 * Explode starts Release without waiting for it; Release changes the bottle, waits, and undoes
 * those changes.
 */
#include "game/interaction/explodables/GasBottle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Interaction {

void GasBottle::Recharge() {
    if (gasEffect != nullptr) {
        gasEffect->SetActive(false);
    }
}

void GasBottle::SetInteractableEnabled(bool value) {
    if (auto* interactable = gameObject().GetComponent<IInteractable>()) {
        interactable->SetEnabled(value);
    }
}

void GasBottle::SetKinematic(bool value) {
    if (auto* body = gameObject().GetComponent<Engine::Rigidbody>()) {
        body->isKinematic = value;
    }
}

void GasBottle::Explode() {
    Release().Forget();
}

Engine::Task<> GasBottle::Release() {
    SetInteractableEnabled(false);
    // The identity rotation is applied before the body turns kinematic, which then keeps physics
    // from tipping the bottle over during the release.
    transform().SetRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    SetKinematic(true);
    if (tapa != nullptr) {
        tapa->SetActive(false);
    }
    if (gasEffect != nullptr) {
        gasEffect->SetActive(true);
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("explodables", "GasReleased", {{"item", gameObject().name}});
    }
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(gasSoundName, transform());
    }
    // Without a time adapter the release is undone in the same run.
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(kReleaseMilliseconds);
    }
    if (audioProvider != nullptr) {
        // Stops every 3D sound on this transform, not just the gas sound.
        audioProvider->StopAll3DSoundOfTransform(transform());
    }
    if (gasEffect != nullptr) {
        gasEffect->SetActive(false);
    }
    if (tapa != nullptr) {
        tapa->SetActive(true);
    }
    // The body ends up non-kinematic whatever it was before the release.
    SetKinematic(false);
    SetInteractableEnabled(true);
    // The events fail when the release is over, not when it starts; by then the bottle can be
    // interacted with again.
    if (checkableEventsProvider != nullptr) {
        for (const std::string& name : failEventsOnExplode) {
            checkableEventsProvider->GetCheckableEvent(name)->Fail();
        }
    }
}

}  // namespace Zundrel::Game::Interaction
