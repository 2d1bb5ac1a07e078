#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ISettings.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Player {

// One set of look limits (yaw and pitch in degrees) that also applies the sensitivity and inverted-look
// settings to look input. The player walks with one; objects that constrain the view carry others.
class CameraParameters final : public Engine::Component, public ICameraParameters {
public:
    bool limitX = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    bool limitY = false;
    float minY = 0.0f;
    float maxY = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("limitX", &CameraParameters::limitX);
        f.Field("minX", &CameraParameters::minX);
        f.Field("maxX", &CameraParameters::maxX);
        f.Field("limitY", &CameraParameters::limitY);
        f.Field("minY", &CameraParameters::minY);
        f.Field("maxY", &CameraParameters::maxY);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CameraParameters::settings);
    }

    Engine::Vector2 DoOrbit(Engine::Vector2 desiredRot, Engine::Vector2 delta) override;
    Engine::Vector2 CentreView() const override;

    Zundrel::Data::ISettings* settings = nullptr;  // injected
};

}  // namespace Zundrel::Game::Player
