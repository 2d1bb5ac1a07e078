#pragma once

namespace Zundrel::Views {

// The route and difficulty selection screen. Declared for the composition root; its area adds the operations.
class IGameSelectionView {
public:
    virtual ~IGameSelectionView() = default;
};

}  // namespace Zundrel::Views
