#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Engine {

// The ears of the scene, usually on the camera. The audio system hears through the first enabled one.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zundrel::Engine
