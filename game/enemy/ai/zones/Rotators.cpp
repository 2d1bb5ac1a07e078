/*
 * Turns objects in two ways: a steady turn advanced on each update, and a single eased turn set up
 * on enabling and carried out by a tween. The eased turn is applied in small steps, each adding
 * only what the curve has gained since the last.
 */
#include "game/enemy/ai/zones/Rotators.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace Zundrel::Game::Scene {

void RotateInAxis::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s gives 1.8 degrees.
    transform().Rotate(Axis, DegreesPerSecond * world().clock.deltaTime, false);
}

void RotateInAxisCustom::OnEnable() {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        return;
    }
    const int start = Engine::Random::Range(0, 90);
    tweens->KillAll(transform());
    Engine::Vector3 euler = Axis * static_cast<float>(start);
    // Replaces whatever the axis put into z, so the starting tilt depends on zVariation alone.
    euler.z = Engine::Random::Range(-zVariation, zVariation);
    transform().SetEulerAngles(euler);
    // The turn about the world axes is laid on the eased fraction done so far.
    const Engine::Vector3 turn = Axis * (RotateDegreesAmount - static_cast<float>(start));
    // Shared, because the progress has to survive from one call of the setter to the next.
    auto done = std::make_shared<float>(0.0f);
    Engine::Transform* t = &transform();
    const Engine::AnimationCurve ease = curve;
    tweens
        ->To([] { return 0.0f; },
             [done, t, turn, ease](float fraction) {
                 const float eased = ease.Evaluate(fraction);
                 // If the curve goes from 0.25 to 0.60, the step is 0.35, or 115.5 of 330 degrees.
                 // The steps add up to the full turn only if the curve ends at 1.
                 const float step = eased - *done;
                 *done = eased;
                 t->Rotate(turn * step, true);
             },
             1.0f, animDuration)
        .SetTarget(&t->Owner())
        .SetDelay(Engine::Random::Range(minDelay, maxDelay));
}

}  // namespace Zundrel::Game::Scene
