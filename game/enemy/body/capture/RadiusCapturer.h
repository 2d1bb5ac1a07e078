#pragma once

#include "engine/core/Fields.h"
#include "game/enemy/body/interface/Capturer.h"

namespace Zundrel::Game::IA::Capture {

// Captures every free capturable whose collider reaches into a sphere around the device, in the order the
// physics query answers them. Only a Capturable on the collider's own object counts.
class RadiusCapturer : public Capturer {
public:
    float radiusMeters = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("radiusMeters", &RadiusCapturer::radiusMeters, Engine::kNotNegative);
    }

    void TryCapture() override;
};

}  // namespace Zundrel::Game::IA::Capture
