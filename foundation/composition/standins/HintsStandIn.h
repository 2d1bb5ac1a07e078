#pragma once

#include "engine/core/Component.h"
#include "game/hints/interface/IHintsService.h"

namespace Zundrel::Composition {

// Takes the hint catalogue's place until it is built: opening the hints menu shows the stand-in hints screen
// when the level has one and ends when it closes; without one it is logged and ends at once.
class HintsStandIn final : public Engine::Component, public Vorn::Game::Hints::IHintsService {
public:
    Engine::Task<> OpenHintsView(Engine::CancellationToken token) override;
};

}  // namespace Zundrel::Composition
