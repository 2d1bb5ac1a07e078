#pragma once

#include "engine/events/Event.h"
#include "engine/physics/PhysicsQueries.h"

namespace Zundrel::Game::Interaction {
class ISelectable;
}

namespace Zundrel::Game::Player {

// Selects what the player looks at.
class IItemsSelector {
public:
    virtual ~IItemsSelector() = default;

    // The current selection, or null.
    virtual Interaction::ISelectable* ItemSelected() const = 0;
    // The last selection ray's hit; empty when it hit nothing.
    virtual const Engine::RaycastHit& LastHit() const = 0;
    // Raised on every successful selection.
    virtual Engine::Event<>& OnItemSelected() = 0;
    virtual Engine::Event<>& OnItemUnselected() = 0;
    // When something is selected: unselects it and raises OnItemUnselected.
    virtual void UnselectItem() = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
    virtual void SelectItem(Interaction::ISelectable* selectable) = 0;
};

}  // namespace Zundrel::Game::Player
