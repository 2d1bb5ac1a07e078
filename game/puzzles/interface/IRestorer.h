#pragma once

namespace Zundrel::Game::Puzles {

// Something a serial interactable set puts back into its first state when the set is restored.
class IRestorer {
public:
    virtual ~IRestorer() = default;
    virtual void Restore() = 0;
};

}  // namespace Zundrel::Game::Puzles
