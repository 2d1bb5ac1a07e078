/*
 * Does the work on the entries of a level's item list: preparing an item's places for a game,
 * finding a place by name, and adding places or removing entries. The ItemSpawnLocation methods
 * fetch their item through ItemData first and do nothing, or report nothing found, when there is
 * none. Places are compared by name through IsAt.
 */
#include "game/flow/items/ItemSpawnDataAsset.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Items::Spawn {

void ItemSpawnLocation::GameInitialize() const {
    Scriptables::Items::ItemDataAsset* item = ItemData();
    if (item == nullptr) {
        return;
    }
    // Comes before Locations() is read, so that the loop prepares the normal places.
    item->DevMode(false);
    for (auto& place : item->Locations()) {
        // Copies the stored positions into the view that ItemsFacade::PlaceItems reads; a place
        // without that view receives no item.
        place.Initialize();
    }
}

void ItemSpawnLocation::AssetInitialization(Engine::AssetRef<Scriptables::Items::ItemDataAsset> asset) {
    itemAsset = std::move(asset);
    Scriptables::Items::ItemDataAsset* item = ItemData();
    if (item != nullptr && item->Locations().empty()) {
        Engine::Log::Info("Initialize item");
        item->Initialize();
    }
}

bool ItemSpawnLocation::LocationExists(const std::string& locationName) const {
    const Scriptables::Items::ItemDataAsset* item = ItemData();
    if (item == nullptr) {
        return false;
    }
    const auto& places = item->Locations();
    return std::any_of(places.begin(), places.end(),
                       [&](const auto& place) { return place.IsAt(locationName); });
}

Scriptables::Spawn::ItemSpawnLocationData* ItemSpawnLocation::GetLocationData(
    const Scriptables::Spawn::ISpawnLocationData& location) const {
    Scriptables::Items::ItemDataAsset* item = ItemData();
    if (item == nullptr) {
        return nullptr;
    }
    for (auto& place : item->Locations()) {
        if (place.IsAt(location.LocationName())) {
            // Points into the item's own list, so adding places can invalidate it. The first match
            // wins when names repeat.
            return &place;
        }
    }
    return nullptr;
}

void ItemSpawnLocation::AddItem() const {
    if (auto* item = ItemData()) {
        item->AddLocation();
    }
}

void ItemSpawnDataAsset::RemoveItem(const ItemSpawnLocation& item) {
    // Compares addresses, not contents: the argument must be an element of items itself, and a
    // copy of an entry removes nothing.
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& entry) { return &entry == &item; });
    if (it != items.end()) {
        items.erase(it);
    }
}

void ItemEditorInfo::Awake() {
    world().Destroy(gameObject());
}

}  // namespace Zundrel::Game::Items::Spawn
