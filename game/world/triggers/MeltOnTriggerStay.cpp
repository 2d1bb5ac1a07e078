/*
 * Turns a cube that rests inside a tagged volume into a puddle over time. The trigger callbacks
 * only set insideGas; Update polls that flag together with the body's speed and starts the Melt
 * coroutine, after which startedMelting keeps Update idle. Melt waits, lays the puddle on the
 * ground, then lowers frozenAmount frame by frame while ShrinkTo turns it into scales and a
 * collider size. The cube's interactable is off while it shrinks and comes back on at the end.
 */
#include "game/world/triggers/MeltOnTriggerStay.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/async/Waits.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Environment {

namespace {

constexpr float kStillSpeed = 0.2f;
constexpr double kMeltWaitSeconds = 2.0;  // real time: it runs on during a pause
// Taken from frozenAmount per second of the world clock, so a full 100 lasts about 33 seconds.
constexpr float kMeltPerSecond = 3.0f;
constexpr float kFullyFrozen = 100.0f;
constexpr float kCubeScaleMelted = 0.1f;
constexpr float kCubeScaleFrozen = 1.0f;
constexpr float kPuddleScaleMelted = 1.5f;
constexpr float kPuddleScaleFrozen = 0.2f;
constexpr float kColliderSizeMelted = 0.05f;
constexpr float kColliderSizeFrozen = 0.15f;

float Lerp(float melted, float frozen, float t) {
    return melted + (frozen - melted) * t;
}

}  // namespace

void MeltOnTriggerStay::Start() {
    collider_ = GetComponent<Engine::BoxCollider>();
    rb_ = GetComponent<Engine::Rigidbody>();
}

void MeltOnTriggerStay::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag(otherTag)) {
        insideGas = true;
    }
}

void MeltOnTriggerStay::OnTriggerExit(Engine::Collider& other) {
    if (other.CompareTag(otherTag)) {
        insideGas = false;
    }
}

// Leaving the gas before the cube is still prevents the melt, but leaving later does not stop it.
// A cube without a rigid body counts as still.
void MeltOnTriggerStay::Update() {
    if (!insideGas || startedMelting) {
        return;
    }
    const Engine::Rigidbody* body = rb_.Get();
    const float speed = body != nullptr ? glm::length(body->velocity()) : 0.0f;
    if (speed < kStillSpeed) {
        Melt().Forget();
    }
}

void MeltOnTriggerStay::OnDestroy() {
    // The puddle was taken off the cube; it goes with it.
    if (Engine::SceneObject* puddle = waterDecal.Get()) {
        world().Destroy(*puddle);
    }
}

Engine::Task<> MeltOnTriggerStay::Melt() {
    // Set ahead of the first wait, so the Update calls that follow cannot start a second melt.
    startedMelting = true;
    if (Engine::SceneObject* vfx = vfxMelting.Get()) {
        vfx->SetActive(true);
    }
    co_await Engine::DelayRealtime(Engine::Seconds(kMeltWaitSeconds));
    PlacePuddle();
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(meltingSoundName, transform());
    }
    FireCustomEvent(customEventStartMelting);
    // Comes after the wait, so the item can still be used during those first two seconds.
    SetItemEnabled(false);
    while (frozenAmount > 0.0f) {
        frozenAmount -= kMeltPerSecond * world().clock.deltaTime;
        // The last step can take frozenAmount below zero, and a start above 100 would give more
        // than 1; the clamp keeps both within the two end sizes.
        ShrinkTo(std::clamp(frozenAmount / kFullyFrozen, 0.0f, 1.0f));
        co_await Engine::NextFrame();
    }
    FireCustomEvent(customEventMelted);
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnMelt)->Achieve();
    }
    if (audioProvider != nullptr) {
        audioProvider->Stop3DSoundOfTransform(meltingSoundName, transform());
    }
    if (Engine::SceneObject* vfx = vfxMelting.Get()) {
        vfx->SetActive(false);
    }
    SetItemEnabled(true);
}

void MeltOnTriggerStay::PlacePuddle() {
    Engine::SceneObject* puddle = waterDecal.Get();
    if (puddle == nullptr) {
        return;
    }
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), transform().position(), -Engine::Math::kUp);
    if (!hit) {
        return;
    }
    // Detached first, so the puddle stays on the ground when the cube is moved. Without a hit
    // below the cube this is not reached, and the puddle keeps its parent and is not switched on.
    puddle->transform().SetParent(nullptr, true);
    puddle->transform().SetEulerAngles(Engine::Vector3(0.0f));
    puddle->transform().SetPosition(hit.point);
    puddle->SetActive(true);
}

// t runs from 1 (frozen) to 0 (melted), so the puddle grows as the cube shrinks. At 0.5 the cube's
// scale is 0.55, the puddle's 0.85 and the collider's size 0.1.
void MeltOnTriggerStay::ShrinkTo(float t) {
    if (Engine::SceneObject* graphics = iceCubeGraphics.Get()) {
        graphics->transform().SetLocalScale(Engine::Vector3(Lerp(kCubeScaleMelted, kCubeScaleFrozen, t)));
    }
    if (Engine::SceneObject* puddle = waterDecal.Get()) {
        puddle->transform().SetLocalScale(Engine::Vector3(Lerp(kPuddleScaleMelted, kPuddleScaleFrozen, t)));
    }
    if (Engine::BoxCollider* box = collider_.Get()) {
        box->size = Engine::Vector3(Lerp(kColliderSizeMelted, kColliderSizeFrozen, t));
        box->MarkShapeDirty();
    }
}

void MeltOnTriggerStay::SetItemEnabled(bool value) {
    Engine::SceneObject* item = iceCubeItem.Get();
    if (auto* interactable = item != nullptr ? item->GetComponent<Interaction::IInteractable>() : nullptr) {
        interactable->SetEnabled(value);
    }
}

void MeltOnTriggerStay::FireCustomEvent(const std::string& name) {
    if (auto* manager = world().Get<Engine::AudioManager>()) {
        manager->FireCustomEvent(name, &transform());
    }
}

}  // namespace Zundrel::Game::Environment
