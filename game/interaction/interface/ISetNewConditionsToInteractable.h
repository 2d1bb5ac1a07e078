#pragma once

namespace Zundrel::Game::Interaction {

// Swaps an interactable's conditions to interact for others set in the level (trigger volumes and
// puzzle selectors call it).
class ISetNewConditionsToInteractable {
public:
    virtual ~ISetNewConditionsToInteractable() = default;

    virtual void SetNewConditions() = 0;
};

}  // namespace Zundrel::Game::Interaction
