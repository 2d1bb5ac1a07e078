#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Utils {

// Keeps its object (the launcher, app-wide helpers) alive when other scenes load.
class KeepAcrossScenesBehaviour final : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Zundrel::Utils
