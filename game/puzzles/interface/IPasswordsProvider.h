#pragma once

namespace Zundrel::Game::Puzles {

// Level codes by identifier. Declared for the composition root; its area adds the operations.
class IPasswordsProvider {
public:
    virtual ~IPasswordsProvider() = default;
};

}  // namespace Zundrel::Game::Puzles
