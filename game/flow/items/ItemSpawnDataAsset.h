#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/interface/ItemSpawnData.h"

namespace Zundrel::Game::Items::Spawn {

// One item of a level's list.
struct ItemSpawnLocation {
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> itemAsset;
    bool selected = false;  // authoring selection, not stored

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemAsset", &ItemSpawnLocation::itemAsset);
    }

    Scriptables::Items::ItemDataAsset* ItemData() const { return Scriptables::Items::Modifiable(itemAsset); }
    // At each game start: the normal places from now on, and their position views built.
    void GameInitialize() const;
    // Sets the item; an item without places is initialised.
    void AssetInitialization(Engine::AssetRef<Scriptables::Items::ItemDataAsset> asset);
    bool LocationExists(const std::string& locationName) const;
    // The item's place record at the place of that name; null when it has none.
    Scriptables::Spawn::ItemSpawnLocationData* GetLocationData(
        const Scriptables::Spawn::ISpawnLocationData& location) const;
    void AddItem() const;
    void OnClick() { selected = !selected; }
};

// The list of the items one level places.
class ItemSpawnDataAsset final : public Engine::Asset {
public:
    std::vector<ItemSpawnLocation> items;
    std::string sceneName;  // not read at run time

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("items", &ItemSpawnDataAsset::items);
        f.Field("sceneName", &ItemSpawnDataAsset::sceneName);
    }

    ItemSpawnLocation& AddItem() { return items.emplace_back(); }
    void RemoveItem(const ItemSpawnLocation& item);
};

// Marks an object that holds items (a shelf, a drawer); positions refer to it by guid.
class ItemSpawnHolderInfo final : public Engine::Component {
public:
    std::string guid;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("guid", &ItemSpawnHolderInfo::guid);
    }
};

// On an authoring instance of an item left in a level: it takes no part in play.
class ItemEditorInfo final : public Engine::Component {
public:
    std::string locationName;
    std::string itemName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("locationName", &ItemEditorInfo::locationName);
        f.Field("itemName", &ItemEditorInfo::itemName);
    }

    void Awake() override;
};

}  // namespace Zundrel::Game::Items::Spawn
