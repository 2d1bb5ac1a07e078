#pragma once

namespace Zundrel::Game::Player {

// The screen icons over nearby interactables. Declared for the composition root; its area adds the
// operations.
class IItemsInteractorPreview {
public:
    virtual ~IItemsInteractorPreview() = default;
};

}  // namespace Zundrel::Game::Player
