#pragma once

namespace Zundrel::Game::Interaction::Resetables {

// Puts a group of scene objects back into their starting state.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

}  // namespace Zundrel::Game::Interaction::Resetables
