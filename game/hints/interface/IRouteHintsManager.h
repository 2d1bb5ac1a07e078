#pragma once

namespace Vorn::Game::Hints::Routes {

// Route missions and route hints. Declared for the composition root; its area adds the operations.
class IRouteHintsManager {
public:
    virtual ~IRouteHintsManager() = default;
};

}  // namespace Vorn::Game::Hints::Routes
