#pragma once

namespace Zundrel::Game::Interaction::Resetables {

// Puts a part of a resettable back into its initial state.
class IOnReset {
public:
    virtual ~IOnReset() = default;

    virtual void DOReset() = 0;
};

}  // namespace Zundrel::Game::Interaction::Resetables
