#pragma once

namespace Zundrel::Game::IA {

// The graph of zones of a level, for patrol, search and escape destinations. Declared for the composition
// root; its area adds the operations.
class IZonesDataProvider {
public:
    virtual ~IZonesDataProvider() = default;
};

}  // namespace Zundrel::Game::IA
