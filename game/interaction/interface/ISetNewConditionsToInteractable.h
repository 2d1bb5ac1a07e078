#pragma once

namespace Zundrel::Game::Interaction {

// Swaps an interactable's conditions at run time for others set up beside it (a puzzle's chosen locker).
class ISetNewConditionsToInteractable {
public:
    virtual ~ISetNewConditionsToInteractable() = default;
    virtual void SetNewConditions() = 0;
};

}  // namespace Zundrel::Game::Interaction
