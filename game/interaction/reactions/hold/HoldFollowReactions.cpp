/*
 * Runs a step loop while the player holds an interaction: read the hold image's fill, work out
 * where the object belongs at that fill, tween it there, wait, then read the fill again. Inject
 * supplies the image and has to run before an interaction begins, or the fill reads as 0.
 * DoOnInteractionBegin starts Follow and does not wait for it. The moving flag keeps the loop
 * alive, and the loop itself clears it once the fill stands at 0 or 1 after a step.
 */
#include "game/interaction/reactions/hold/HoldFollowReactions.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Interaction {

namespace {

// Length of one tween and so also the sampling interval: the object trails the image by about one
// step.
constexpr float kStepSeconds = 0.2f;

// A missing image reads as 0, which HoldEnded takes as the end, so the follow stops after a single
// step at the origin.
float Fill(const Engine::Ref<Engine::Image>& image) {
    const Engine::Image* i = image.Get();
    return i != nullptr ? i->fillAmount() : 0.0f;
}

// The hold is over when the image is back empty or full.
bool HoldEnded(float fill) {
    // Exact comparison: a fill of 0.99 still counts as holding.
    return fill == 0.0f || fill == 1.0f;
}

// Linear, normalised, by the shorter way round.
Engine::Quaternion Nlerp(Engine::Quaternion from, Engine::Quaternion to, float t) {
    // q and -q are the same rotation; a negative dot means the blend would take the long way, so
    // one end is flipped.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    // Blending shortens the quaternion, hence the normalise: halfway through a 180 degree turn its
    // length is about 0.71.
    return glm::normalize(Engine::Quaternion(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                             from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

}  // namespace

void MoveObjectOnHoldingInteractionBegin::Inject(Views::ICanvasRoot* canvasRoot) {
    holdingImage = canvasRoot != nullptr ? canvasRoot->HoldingInteractionImage() : nullptr;
}

void MoveObjectOnHoldingInteractionBegin::DoOnInteractionBegin() {
    Follow().Forget();
}

Engine::Task<> MoveObjectOnHoldingInteractionBegin::Follow() {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (objectTransform.Get() == nullptr || finalTransform.Get() == nullptr || tweens == nullptr) {
        co_return;
    }
    moving = true;
    // Read once, so steps are measured from the start and do not add up: from x 0 to x 10, a fill
    // of 0.3 gives x 3 wherever the object is now.
    const Engine::Vector3 origin = objectTransform->transform().position();
    while (moving) {
        // Fetched anew on each pass, because either object may be destroyed during the await; this
        // also lets the goal move during a hold.
        Engine::SceneObject* object = objectTransform.Get();
        Engine::SceneObject* target = finalTransform.Get();
        if (object == nullptr || target == nullptr) {
            moving = false;
            co_return;
        }
        Engine::Log::Info("DOING LERP");
        const float t = std::clamp(Fill(holdingImage), 0.0f, 1.0f);
        const Engine::Vector3 step = origin + (target->transform().position() - origin) * t;
        co_await Utils::Extensions::DOAsync(tweens->Move(object->transform(), step, kStepSeconds), {});
        // The fill is read again after the step, so a hold that completes during a step begun at
        // 0.9 sends the object back from 90% of the way.
        if (HoldEnded(Fill(holdingImage))) {
            moving = false;
            if (Engine::SceneObject* moved = objectTransform.Get()) {
                tweens->Move(moved->transform(), origin, kStepSeconds);
            }
        }
    }
}

void RotateObjectOnHoldingInteractionBegin::Inject(Views::ICanvasRoot* canvasRoot) {
    holdingImage = canvasRoot != nullptr ? canvasRoot->HoldingInteractionImage() : nullptr;
}

void RotateObjectOnHoldingInteractionBegin::DoOnInteractionBegin() {
    Follow().Forget();
}

Engine::Task<> RotateObjectOnHoldingInteractionBegin::Follow() {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (objectTransform.Get() == nullptr || tweens == nullptr) {
        co_return;
    }
    moving = true;
    // Copied once, so that the origin and the later turns stay in the same space even if the field
    // changes during the hold.
    const bool local = doLocalRotation;
    Engine::Transform& start = objectTransform->transform();
    const Engine::Vector3 origin = local ? start.localEulerAngles() : start.eulerAngles();
    const auto turn = [tweens, local](Engine::Transform& t, const Engine::Vector3& euler) {
        return local ? tweens->LocalRotate(t, euler, kStepSeconds, Engine::RotateMode::Fast)
                     : tweens->Rotate(t, euler, kStepSeconds, Engine::RotateMode::Fast);
    };
    while (moving) {
        Engine::SceneObject* object = objectTransform.Get();
        if (object == nullptr) {
            moving = false;
            co_return;
        }
        const float t = std::clamp(Fill(holdingImage), 0.0f, 1.0f);
        // Blended as quaternions, not as angles: from y 350 to y 10 a fill of 0.5 gives 0, where
        // averaging the angles would give 180.
        const Engine::Quaternion step =
            Nlerp(Engine::Math::Euler(origin), Engine::Math::Euler(finalRotation), t);
        co_await Utils::Extensions::DOAsync(turn(object->transform(), Engine::Math::EulerAngles(step)), {});
        if (HoldEnded(Fill(holdingImage))) {
            moving = false;
            Engine::SceneObject* turned = objectTransform.Get();
            // Without the reset the object may rest short of finalRotation, since no further step
            // is made for a fill that reached 1 during the last one.
            if (resetOnComplete && turned != nullptr) {
                turn(turned->transform(), origin);
            }
        }
    }
}

}  // namespace Zundrel::Game::Interaction
