#pragma once

#include "engine/async/Task.h"

namespace Zundrel::Game::Interaction {

// A door or a drawer. Declared for the game loop; its area adds the operations.
class IOpenClose {
public:
    virtual ~IOpenClose() = default;
    virtual bool IsOpen() const = 0;
    // With updateMotion and no animation it snaps closed at once; with doAnimation it plays the close.
    // Always ends with IsOpen false.
    virtual Engine::Task<> SetClosed(bool updateMotion, bool doAnimation) = 0;
    // The same towards open; always ends with IsOpen true.
    virtual Engine::Task<> SetOpen(bool updateMotion, bool doAnimation) = 0;
};

}  // namespace Zundrel::Game::Interaction
