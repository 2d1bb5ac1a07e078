#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// A sphere of reverb around its object; the output applies it, headless it is only its parameters.
class AudioReverbZone : public Component {
public:
    float minDistance = 10.0f;  // full reverb inside
    float maxDistance = 15.0f;  // none beyond
    int reverbPreset = 0;       // index of the output's preset table
    int room = -1000;           // room effect level in millibels

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minDistance", &AudioReverbZone::minDistance);
        f.Field("maxDistance", &AudioReverbZone::maxDistance);
        f.Field("reverbPreset", &AudioReverbZone::reverbPreset);
        f.Field("room", &AudioReverbZone::room);
    }

    // 1 inside minDistance, falling to 0 at maxDistance; 0 when disabled.
    float WeightAt(const Vector3& point) const;
};

}  // namespace Zundrel::Engine
