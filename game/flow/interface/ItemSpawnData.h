#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Scriptables::Spawn {

// A named place where items may lie at the start of a game.
class ISpawnLocationData {
public:
    virtual ~ISpawnLocationData() = default;
    virtual const Engine::Sprite* Icon() const = 0;
    virtual const std::string& LocationName() const = 0;
};

// The asset of a named place; places are matched by exact equality of their names.
class SpawnLocationDataAsset : public Engine::Asset, public ISpawnLocationData {
public:
    std::string locationName;
    Engine::AssetRef<Engine::Sprite> icon;  // shown by the hint screens

    const Engine::Sprite* Icon() const override { return icon.get(); }
    const std::string& LocationName() const override { return locationName; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("locationName", &SpawnLocationDataAsset::locationName);
        f.Field("icon", &SpawnLocationDataAsset::icon);
    }
};

// One recorded position of an item: local to its holder when it has one, else in world space.
struct ItemSpawnPositionData {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 rotation{0.0f};  // Euler degrees
    std::string guid;                // the holder's identifier (ItemSpawnHolderInfo); empty: none

    const Engine::Vector3& Position() const { return position; }
    const Engine::Vector3& Rotation() const { return rotation; }
    const std::string& GUID() const { return guid; }
    void SetData(const Engine::Vector3& p, const Engine::Vector3& r, std::string holder) {
        position = p;
        rotation = r;
        guid = std::move(holder);
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("position", &ItemSpawnPositionData::position);
        f.Field("rotation", &ItemSpawnPositionData::rotation);
        f.Field("guid", &ItemSpawnPositionData::guid);
    }
};

// The positions of one item at one named place, stored inside the item's asset.
struct ItemSpawnLocationData {
    Engine::AssetRef<SpawnLocationDataAsset> locationAsset;
    std::vector<ItemSpawnPositionData> positions;
    // The run-time view of positions, built by Initialize; absent until then.
    std::optional<std::vector<ItemSpawnPositionData>> itemPositions;

    const ISpawnLocationData* Location() const { return locationAsset.get(); }
    const std::optional<std::vector<ItemSpawnPositionData>>& ItemPositions() const { return itemPositions; }
    std::vector<ItemSpawnPositionData>& GetPositions() { return positions; }
    void AddPosition(const Engine::Vector3& position, const Engine::Vector3& rotation, std::string holder) {
        positions.push_back({position, rotation, std::move(holder)});
    }
    void SetLocation(Engine::AssetRef<SpawnLocationDataAsset> location) {
        locationAsset = std::move(location);
    }
    void Clear() { positions.clear(); }
    void Initialize() { itemPositions = positions; }
    // Whether the place is set and has that name.
    bool IsAt(const std::string& locationName) const {
        return locationAsset != nullptr && locationAsset->locationName == locationName;
    }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("locationAsset", &ItemSpawnLocationData::locationAsset);
        f.Field("positions", &ItemSpawnLocationData::positions);
    }
};

}  // namespace Zundrel::Scriptables::Spawn
