#pragma once

namespace Zundrel::Game::IA {

// The named locations of a level. Declared for the composition root; its area adds the operations.
class ILocationsManager {
public:
    virtual ~ILocationsManager() = default;
};

}  // namespace Zundrel::Game::IA
