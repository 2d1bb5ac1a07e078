#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// One key of a curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("time", &Keyframe::time);
        f.Field("value", &Keyframe::value);
        f.Field("inTangent", &Keyframe::inTangent);
        f.Field("outTangent", &Keyframe::outTangent);
    }
};

// A value over time drawn through keys with cubic Hermite segments; editor data for eased moves and
// fades. Before the first key and after the last the end values hold; without keys it reads 0.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // by time

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("keys", &AnimationCurve::keys);
    }
};

}  // namespace Zundrel::Engine
