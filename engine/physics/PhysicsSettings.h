#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// Two layers (by name) that pass through each other.
struct LayerPair {
    std::string a;
    std::string b;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("a", &LayerPair::a);
        f.Field("b", &LayerPair::b);
    }
};

// The project's physics set-up, as a data asset: gravity, whether queries hit triggers, and the
// layer pairs that never collide (every other pair does).
class PhysicsSettings : public Asset {
public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    std::vector<LayerPair> ignoredLayerPairs;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gravity", &PhysicsSettings::gravity);
        f.Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
        f.Field("ignoredLayerPairs", &PhysicsSettings::ignoredLayerPairs);
    }
};

}  // namespace Zundrel::Engine
