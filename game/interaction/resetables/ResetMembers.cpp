/*
 * Puts scene objects back into a starting state, one small member per aspect. Two members record
 * that state in Awake, the pose and the first material, and DOReset writes it back; the others
 * need no recording and apply fixed or configured values. A missing reference or component makes
 * DOReset do nothing, so a partly set up object can still be reset.
 */
#include "game/interaction/resetables/ResetMembers.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/interaction/interactables/hold/ProgressOnHoldTimeInteraction.h"
#include "game/interaction/interface/IInteractWithTime.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/world/interface/IDoneSettable.h"

namespace Zundrel::Game::Interaction::Resetables {

void SetPositionAndRotationOnReset::Awake() {
    if (!objectToResetTransform) {
        objectToResetTransform = &gameObject();
    }
    // Read in the space that DOReset writes; changing localTransform between the two would apply
    // local numbers as world ones, or the reverse.
    const Engine::Transform& t = objectToResetTransform->transform();
    initialPosition_ = localTransform ? t.localPosition() : t.position();
    initialRotation_ = localTransform ? t.localEulerAngles() : t.eulerAngles();
    recorded_ = true;
}

void SetPositionAndRotationOnReset::DOReset() {
    Engine::SceneObject* object = objectToResetTransform.Get();
    // Without a recorded pose the fields still hold zeros, and applying them would send the object
    // to the origin.
    if (object == nullptr || !recorded_) {
        return;
    }
    Engine::Transform& t = object->transform();
    // Tweens end before the pose is written, since one still running could move the object away
    // again.
    if (auto* tweens = Engine::TweenManager::Current()) {
        tweens->KillAll(t);
    }
    if (localTransform) {
        t.SetLocalPosition(initialPosition_);
        t.SetLocalEulerAngles(initialRotation_);
    } else {
        t.SetPosition(initialPosition_);
        t.SetEulerAngles(initialRotation_);
    }
}

void SetParentOnReset::DOReset() {
    if (!objToSetParent || !parent) {
        return;
    }
    Engine::Transform& t = objToSetParent->transform();
    t.SetParent(&parent->transform(), false);
    // Position and rotation are overwritten after the parent changes, because they are relative to
    // the new parent.
    t.SetLocalPosition(Engine::Vector3{0.0f});
    t.SetLocalRotation(glm::identity<Engine::Quaternion>());
}

void SetDefaultMaterialOnReset::Awake() {
    if (!meshRenderer) {
        meshRenderer = GetComponent<Engine::MeshRenderer>();
    }
    if (meshRenderer && !meshRenderer->sharedMaterials.empty()) {
        defaultMaterial_ = meshRenderer->sharedMaterials.front();
    }
}

void SetDefaultMaterialOnReset::DOReset() {
    // The default stays null when Awake found no renderer or an empty material list.
    if (!meshRenderer || defaultMaterial_ == nullptr) {
        return;
    }
    // Only the first slot is restored; with three materials, the second and third stay as they
    // are.
    auto& materials = meshRenderer->sharedMaterials;
    if (materials.empty()) {
        materials.push_back(defaultMaterial_);
    } else {
        materials.front() = defaultMaterial_;
    }
}

void EnableColliderOnReset::DOReset() {
    if (auto* collider = GetComponent<Engine::Collider>()) {
        collider->SetEnabled(true);
    }
}

void EnableInteractableOnReset::DOReset() {
    if (auto* interactable = GetComponent<IInteractable>()) {
        // The flag defaults to false, so a reset disables the interactable unless configured
        // otherwise.
        interactable->SetEnabled(enabledInteractableOnReset);
    }
}

void EnableOtherInteractableOnReset::DOReset() {
    if (!interactableToEnable) {
        return;
    }
    if (auto* interactable = interactableToEnable->GetComponent<IInteractable>()) {
        interactable->SetEnabled(enabledInteractableOnReset);
    }
}

void EnableOrDisableObjectOnReset::DOReset() {
    if (objectToEnableOrDisable) {
        objectToEnableOrDisable->SetActive(enableObject);
    }
}

void EnableNavMeshObstacleOnReset::DOReset() {
    if (navMeshObstacle) {
        navMeshObstacle->SetEnabled(true);
    }
}

void OpenDoorOnReset::DOReset() {
    if (door) {
        // The task is not awaited, so DOReset can return while the door is still moving.
        door->SetOpen(updateMotion, doAnimation).Forget();
    }
}

void DoneSettableOnReset::DOReset() {
    // Covers every matching component on the object, where the other lookups here take a single
    // one.
    for (auto* settable : gameObject().GetComponents<Environment::IDoneSettable>()) {
        settable->SetDone(false);
    }
}

void ProgressOnHoldTimeInteractionOnReset::DOReset() {
    if (auto* progress = GetComponent<Interactables::ProgressOnHoldTimeInteraction>()) {
        progress->OnReset();
    }
}

void InteractWithTimeOnReset::DOReset() {
    if (auto* interaction = GetComponent<IInteractWithTime>()) {
        interaction->OnReset();
    }
}

}  // namespace Zundrel::Game::Interaction::Resetables
