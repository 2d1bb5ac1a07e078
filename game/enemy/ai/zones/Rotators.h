#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Game::Scene {

// Turns its object about an axis of its own, at a steady speed.
class RotateInAxis : public Engine::Component {
public:
    Engine::Vector3 Axis{0.0f, 1.0f, 0.0f};
    float DegreesPerSecond = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Axis", &RotateInAxis::Axis);
        f.Field("DegreesPerSecond", &RotateInAxis::DegreesPerSecond);
    }

    void Update() override;
};

// Each time it is enabled, starts from a random angle and turns by the rest of its amount, eased by a curve,
// after a short random delay.
class RotateInAxisCustom : public Engine::Component {
public:
    Engine::Vector3 Axis{0.0f, 1.0f, 0.0f};
    float RotateDegreesAmount = 0.0f;
    float animDuration = 1.5f;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float minDelay = 0.0f;
    float maxDelay = 0.2f;
    float zVariation = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Axis", &RotateInAxisCustom::Axis);
        f.Field("RotateDegreesAmount", &RotateInAxisCustom::RotateDegreesAmount);
        f.Field("animDuration", &RotateInAxisCustom::animDuration);
        f.Field("curve", &RotateInAxisCustom::curve);
        f.Field("minDelay", &RotateInAxisCustom::minDelay);
        f.Field("maxDelay", &RotateInAxisCustom::maxDelay);
        f.Field("zVariation", &RotateInAxisCustom::zVariation);
    }

    void OnEnable() override;
};

}  // namespace Zundrel::Game::Scene
