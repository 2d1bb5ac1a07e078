#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Zundrel::Engine {
class Collider;
class Sprite;
class Transform;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Interaction {

class IInteractable;
class IGrabbable;
class IConsumable;

// Anything the player's item selector can point at: an interactable, a grabbable item or a consumable,
// with the name and icon the interaction controls show.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual const std::string& ItemName() const = 0;
    virtual void SetItemName(const std::string& itemName) = 0;
    virtual const std::string& LocalizedName() const = 0;
    virtual IInteractable* Interactable() const = 0;
    virtual IGrabbable* Grabbable() const = 0;
    virtual IConsumable* Consumable() const = 0;
    // The colliders that belong to the item (the grabbable switches them between trigger and solid).
    virtual const std::vector<Engine::Ref<Engine::Collider>>& Collider() const = 0;
    // Shown on the interact button; null for none.
    virtual std::shared_ptr<const Engine::Sprite> InteractIcon() const = 0;
    // Whether its object is active (its own flag).
    virtual bool IsActive() const = 0;
    virtual Engine::Transform& Transform() const = 0;
    // Only stores the text.
    virtual void SetLocalizedName(const std::string& localizedName) = 0;
    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

}  // namespace Zundrel::Game::Interaction
