#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Engine {

// Muffles the audio sources on its object: frequencies above the cutoff are cut.
class AudioLowPassFilter : public Component {
public:
    static constexpr float kNoFiltering = 22000.0f;

    float cutoffFrequency = kNoFiltering;  // Hz, 10 to 22000
    float lowpassResonanceQ = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
        f.Field("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ);
    }
};

}  // namespace Zundrel::Engine
