#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiAssets.h"
#include "game/flow/interface/IItemData.h"
#include "game/flow/interface/ItemSpawnData.h"

namespace Zundrel::Game {
class IRouteManager;
}

namespace Zundrel::Game::Items::Spawn {

// Base of the spawn conditions of an item: an asset that always lets the item exist.
class ItemSpawnCondition : public Engine::Asset, public IItemSpawnCondition {
public:
    bool CanSpawn() const override { return CheckCondition(); }
    virtual bool CheckCondition() const { return true; }
    // Hands the condition the route service, for conditions that ask it; others ignore it.
    virtual void InitializeAsset(IRouteManager* /*manager*/) const {}
};

}  // namespace Zundrel::Game::Items::Spawn

namespace Zundrel::Scriptables::Items {

// The data asset of an item; its item name identifies the item everywhere.
// Assets are shared read-only, but an item keeps run-time state for the whole run (the cleared
// development flag, the position views, HasRequirements): see Modifiable below.
class ItemDataAsset : public Engine::Asset, public IItemData {
public:
    std::string itemName;
    std::string itemDescription;                        // localisation key
    Engine::AssetRef<Engine::Template> templateObject;  // "Template" in files
    int startItemAmount = 0;
    Engine::AssetRef<Engine::Sprite> icon;
    std::vector<Spawn::ItemSpawnLocationData> locations;
    std::vector<Spawn::ItemSpawnLocationData> devLocations;
    std::vector<Engine::AssetRef<Game::Items::Spawn::ItemSpawnCondition>> spawnConditions;
    bool devMode = false;
    bool hasCheats = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemName", &ItemDataAsset::itemName);
        f.Field("itemDescription", &ItemDataAsset::itemDescription);
        f.Field("Template", &ItemDataAsset::templateObject);
        f.Field("startItemAmount", &ItemDataAsset::startItemAmount);
        f.Field("icon", &ItemDataAsset::icon);
        f.Field("locations", &ItemDataAsset::locations);
        f.Field("devLocations", &ItemDataAsset::devLocations);
        f.Field("spawnConditions", &ItemDataAsset::spawnConditions);
        f.Field("devMode", &ItemDataAsset::devMode);
        f.Field("hasCheats", &ItemDataAsset::hasCheats);
    }

    const std::string& Name() const override { return itemName; }
    const std::string& Description() const override { return itemDescription; }
    const Engine::Sprite* Icon() const override { return icon.get(); }
    bool HasCheats() const override { return hasCheats; }
    bool HasRequirements() const override { return hasRequirements_; }
    void HasRequirements(bool value) override { hasRequirements_ = value; }

    int StartItemAmount() const override { return startItemAmount; }
    bool DevMode() const override { return devMode; }
    void DevMode(bool value) override { devMode = value; }
    bool CanSpawn() const override { return CheckSpawn(); }
    bool CheckSpawn() const override {
        // A condition slot left empty in the file counts as no condition.
        return std::all_of(spawnConditions.begin(), spawnConditions.end(), [](const auto& condition) {
            return condition == nullptr || condition->CheckCondition();
        });
    }
    std::vector<Spawn::ItemSpawnLocationData>& Locations() override {
        return devMode ? devLocations : locations;
    }
    const std::vector<Spawn::ItemSpawnLocationData>& Locations() const {
        return devMode ? devLocations : locations;
    }
    std::vector<const Game::Items::Spawn::IItemSpawnCondition*> Conditions() const override {
        std::vector<const Game::Items::Spawn::IItemSpawnCondition*> out;
        for (const auto& condition : spawnConditions) {
            if (condition != nullptr) {
                out.push_back(condition.get());
            }
        }
        return out;
    }
    std::shared_ptr<const Engine::Template> Template() const override { return templateObject; }
    void Initialize() override {
        Engine::Log::Info("Initialize Item Asset " + itemName);
        Locations() = {};
    }
    void AddLocation() override { Locations().emplace_back(); }
    void RemoveLocation(const Spawn::ItemSpawnLocationData& data) override {
        auto& list = Locations();
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return &entry == &data; });
        if (it != list.end()) {
            list.erase(it);
        }
    }

private:
    bool hasRequirements_ = false;  // set by the hint catalogue, not stored
};

// The asset behind a shared reference, for the run-time state items keep. Every asset is made as a
// modifiable object by its loader (and by tests), so writing through the result is well defined.
template <class T>
T* Modifiable(const Engine::AssetRef<T>& asset) {
    return const_cast<T*>(asset.get());
}

}  // namespace Zundrel::Scriptables::Items
