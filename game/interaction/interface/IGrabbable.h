#pragma once

#include <string>

namespace Zundrel::Scriptables::Items {
class IItemData;
}

namespace Zundrel::Game::Interaction {

// An item that can be taken into the hand and dropped; it carries its item asset.
class IGrabbable {
public:
    virtual ~IGrabbable() = default;
    // The item asset's item name, or "unnamed" without an asset.
    virtual std::string ItemIdentifier() const = 0;
    // The item asset the item was given in the editor; null without one.
    virtual const Scriptables::Items::IItemData* ItemData() const = 0;
};

}  // namespace Zundrel::Game::Interaction
