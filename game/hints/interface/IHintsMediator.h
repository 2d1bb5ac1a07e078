#pragma once

namespace Vorn::Game::Hints {

// The hint records and pages, for the hint buttons. Declared for the composition root; its area adds the
// operations.
class IHintsMediator {
public:
    virtual ~IHintsMediator() = default;
};

}  // namespace Vorn::Game::Hints
