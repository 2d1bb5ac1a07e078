#pragma once

namespace Zundrel::Game::Interaction {

class IInteractable;

// Something that picks one interactable of the level (a response manager picks one of several).
class IInteractableProvider {
public:
    virtual ~IInteractableProvider() = default;
    // The interactable it chose; null when none.
    virtual IInteractable* GetInteractableFromProvider() = 0;
};

}  // namespace Zundrel::Game::Interaction
