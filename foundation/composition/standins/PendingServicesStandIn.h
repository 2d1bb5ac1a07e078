#pragma once

#include "engine/core/Component.h"
#include "game/hints/interface/IRouteHintsManager.h"

namespace Zundrel::Composition {

// Takes the place of the services whose areas have not given them operations yet, so the installers'
// data binds every required template and the boot reports no missing one.
class PendingServicesStandIn final : public Engine::Component,
                                     public Vorn::Game::Hints::Routes::IRouteHintsManager {
public:
    Engine::Event<>& OnHint() override { return onHint_; }
    Engine::Event<>& OnStopRadar() override { return onStopRadar_; }

private:
    Engine::Event<> onHint_;  // never raised: no route hints yet
    Engine::Event<> onStopRadar_;
};

}  // namespace Zundrel::Composition
