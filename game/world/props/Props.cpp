/*
 * Small, mostly independent scene behaviours that animate, move or switch objects, driven by
 * engine callbacks such as Start, OnEnable and Update. Most fetch their target at the moment of
 * use and do nothing when it is empty. A few keep state between calls: the light bar remembers
 * whether its lights are on, and PlayAnimationOnEnable caches a state hash. The UI turns all go
 * through RectRotation::Run.
 */
#include "game/world/props/Props.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "foundation/interface/ListExtensions.h"
#include "game/enemy/body/interface/IEnemyCurable.h"

namespace Zundrel::Game::Environment {

Engine::Task<> PlayRandomAnimations::PlayLoop() {
    while (isActiveAndEnabled()) {
        const float seconds = Engine::Random::Range(minAnimDuration, maxAnimDuration);
        if (timeAdapter != nullptr) {
            // Delay takes whole milliseconds, so the seconds are scaled and rounded: 15.5 s
            // becomes 15500.
            co_await timeAdapter->Delay(static_cast<int>(std::lround(seconds * 1000.0f)));
        } else {
            // The delay is the loop's only pause; without a time adapter the loop must end, or it
            // would spin and never give control back.
            co_return;
        }
        // Fetched after the wait, so the animator is checked as it is now and not as it was before
        // the delay.
        Engine::Animator* target = animator.Get();
        // An empty list has nothing to play; the loop just keeps its rhythm.
        if (target != nullptr && !animNames.empty()) {
            // The integer Range has to exclude its upper bound: three names need an index from 0
            // to 2.
            const int index = Engine::Random::Range(0, static_cast<int>(animNames.size()));
            target->CrossFade(animNames[static_cast<size_t>(index)], 0.2f);
        }
    }
}

Engine::Task<> AnimateObjectOnInteract::DoOnInteract(Engine::CancellationToken /*cancellationToken*/) {
    if (Engine::Animator* target = anim.Get(); target != nullptr && playClip != nullptr) {
        target->Play(playClip->name, -1, 0.0f);
    }
    // Makes the function a coroutine although it awaits nothing; the task completes without
    // waiting for the animation to finish.
    co_return;
}

void SpeedAnimator::Start() {
    if (Engine::Animator* target = animator.Get()) {
        target->speed = speed;
    }
}

void SetAnimatorTimeOnStart::Start() {
    if (auto* target = GetComponent<Engine::Animator>()) {
        target->SetFloat(parameterName, parameterValue);
    }
}

void ParticlesSystemOnEnable::OnEnable() {
    if (Engine::ParticleEffect* effect = ps.Get()) {
        effect->Play();
    }
}

void PlayParticlesOnEnableObject::Start() {
    if (auto* effect = GetComponent<Engine::ParticleEffect>()) {
        // Unlike the class of the same name outside the namespace, this one passes false and so
        // leaves the child systems out.
        effect->Play(false);
    }
}

void ParticleCollisionReceiver::OnParticleCollision(Engine::SceneObject& other) {
    if (auto* curable = other.GetComponent<IA::Enemy::IEnemyCurable>()) {
        curable->Cure();
    }
}

void ObjectsTransformsRandomizer::Start() {
    // All poses are read before any is written; otherwise an object already moved would pass on
    // its new pose and its old one would be lost.
    std::vector<KeepTransform> records;
    records.reserve(objects.size());
    for (const auto& ref : objects) {
        if (const Engine::SceneObject* object = ref.Get()) {
            const Engine::Transform& t = object->transform();
            records.push_back({t.position(), t.rotation(), t.localScale()});
        } else {
            // An empty entry still adds a record, which keeps records as long as objects and
            // records[i] valid in the second loop.
            records.push_back({});
        }
    }
    Utils::Extensions::Shuffle(records);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Engine::SceneObject* object = objects[i].Get()) {
            Engine::Transform& t = object->transform();
            t.SetPositionAndRotation(records[i].Pos, records[i].Quat);
            t.SetLocalScale(records[i].Scale);
        }
    }
}

void AnimateUVs::Update() {
    if (riversMat == nullptr) {
        return;
    }
    // The offset comes from the total time, not from a running sum, and only its fraction is kept,
    // so it stays precise in a float after long play. At 10.5 s with y at 0.5, 5.25 gives 0.25; a
    // product of -0.25 gives 0.75, because floor rounds down.
    const double travelled = world().clock.time * static_cast<double>(y);
    const double fraction = travelled - std::floor(travelled);
    riversMat->SetMainTextureOffset({0.0f, static_cast<float>(fraction)});
}

void LightbarDemo::SwitchLights(bool on) {
    for (const auto& ref : lights) {
        if (Engine::SceneObject* light = ref.Get()) {
            light->SetActive(on);
        }
    }
    lightOn = on;
}

void LightbarDemo::Start() {
    // Switches the lights off without looking at lightOn, so lights left active in the scene go
    // dark as well.
    if (!Lightbar) {
        SwitchLights(false);
    }
}

void LightbarDemo::Update() {
    if (Lightbar) {
        // lightOn limits SetActive calls to the frame where the state changes, while the rotors
        // turn on every frame.
        if (!lightOn) {
            SwitchLights(true);
        }
        // At the default speed of 2 this is 90 degrees a second, or 1.8 degrees for a 0.02 s
        // frame.
        const float degrees = world().clock.deltaTime * static_cast<float>(speed) * 45.0f;
        for (const auto& ref : rotor) {
            if (Engine::SceneObject* part = ref.Get()) {
                part->transform().Rotate(Engine::Vector3{0.0f, 1.0f, 0.0f}, degrees);
            }
        }
    } else if (lightOn) {
        SwitchLights(false);
    }
}

void SetNullParentOnEnable::OnEnable() {
    transform().SetParent(nullptr, true);
}

void ChangeRandomMeshOnStart::Start() {
    // Without meshes there is nothing to hand out; the containers keep theirs.
    if (meshes.empty()) {
        return;
    }
    Utils::Extensions::Shuffle(meshes);
    // Meshes are dealt in shuffled order and start over when they run out: with three meshes, five
    // containers get 0, 1, 2, 0, 1. No mesh repeats before all have been used.
    size_t next = 0;
    for (const auto& ref : meshContainers) {
        Engine::SceneObject* container = ref.Get();
        auto* filter =
            container != nullptr ? container->GetComponentInChildren<Engine::MeshFilter>(true) : nullptr;
        // A container without a mesh filter is passed over before next moves on, so it uses up no
        // mesh.
        if (filter == nullptr) {
            continue;
        }
        filter->sharedMesh = meshes[next];
        next = (next + 1) % meshes.size();
    }
}

void PlayAnimationOnEnable::OnEnable() {
    Engine::Animator* target = animator.Get();
    if (target == nullptr) {
        return;
    }
    // -1 means not computed yet. Once the hash is stored, a later change to animationToRun has no
    // effect.
    if (hash_ == -1) {
        hash_ = Engine::Animator::StringToHash(animationToRun);
    }
    target->Play(hash_, -1, 0.0f);
}

void ActivateOnAnimationEvent::OnAnimationEvent() {
    for (const auto& ref : objetsToEnable) {
        if (Engine::SceneObject* object = ref.Get()) {
            object->SetActive(true);
        }
    }
}

void RotateOnDrag::OnMouseDrag() {
    const Engine::Input& input = Engine::Input::Of(world());
    // Both fields are overwritten at each call and hold only this frame's turn: an axis reading of
    // 0.5 at the default speed of 20 gives 10 degrees.
    XaxisRotation = input.GetAxis("Mouse X") * rotSpeed;
    YaxisRotation = input.GetAxis("Mouse Y") * rotSpeed;
    transform().Rotate(Engine::Vector3{0.0f, -1.0f, 0.0f}, XaxisRotation, true);
    transform().Rotate(Engine::Vector3{1.0f, 0.0f, 0.0f}, YaxisRotation, true);
}

void RectRotation::Run() const {
    Engine::RectTransform* rect = rectTransform.Get();
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (rect == nullptr || tweens == nullptr) {
        return;
    }
    // Ends tweens still running on this rect, so that a second press does not leave two of them
    // pulling at the same rotation.
    tweens->KillAll(rect->transform(), false);
    // With unscaled time the turn also plays while game time is stopped.
    tweens->LocalRotate(rect->transform(), toLocalRotation, animDuration).SetUpdate(true);
}

void DoOnPressButton::OnPressed() {
    for (const auto& ref : buttonsToCall) {
        if (DoAnimation* animation = ref.Get()) {
            animation->DoAnim();
        }
    }
}

}  // namespace Zundrel::Game::Environment

// Defined after the namespace closes, so this belongs to the global class and not to the one whose
// Start is above.
void PlayParticlesOnEnableObject::OnEnable() {
    if (auto* effect = GetComponent<Zundrel::Engine::ParticleEffect>()) {
        effect->Play(true);
    }
}
