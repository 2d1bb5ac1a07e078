#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Vorn::Game::Hints {

// The hint catalogue. Declared for the composition root; its area adds the operations.
class IHintsService {
public:
    virtual ~IHintsService() = default;

    // Shows the hints menu; ends when the hints screen closes.
    virtual Zundrel::Engine::Task<> OpenHintsView(Zundrel::Engine::CancellationToken token) = 0;
};

}  // namespace Vorn::Game::Hints
