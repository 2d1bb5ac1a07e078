/*
 * Describes one puzzle as stored data plus plain pointer views of it. DeclareFields names the
 * stored members, while Initialize turns the asset references for items, sub-puzzles and locations
 * into the lists that Items, Puzles and Locations return. Those lists are empty until Initialize
 * has run, and they do not follow later changes to the stored lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"
#include "game/flow/interface/IItemData.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/interface/ItemSpawnData.h"

namespace Zundrel::Scriptables::Puzles {

// A puzzle listed by the hint screens.
class PuzleDataAsset final : public Engine::Asset, public IPuzleData {
public:
    std::string puzleName;
    std::string puzleDescription;  // localisation key
    Engine::AssetRef<Engine::Sprite> icon;
    std::vector<Engine::AssetRef<Spawn::SpawnLocationDataAsset>> locations;
    std::vector<Engine::AssetRef<Items::ItemDataAsset>> items;
    std::vector<Engine::AssetRef<PuzleDataAsset>> puzles;  // sub-puzzles
    bool hasCheats = false;

    // Ties each stored member to its name in the asset data. The views and hasRequirements_ are
    // left out because they are filled in at run time.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzleName", &PuzleDataAsset::puzleName);
        f.Field("puzleDescription", &PuzleDataAsset::puzleDescription);
        f.Field("icon", &PuzleDataAsset::icon);
        f.Field("locations", &PuzleDataAsset::locations);
        f.Field("items", &PuzleDataAsset::items);
        f.Field("puzles", &PuzleDataAsset::puzles);
        f.Field("hasCheats", &PuzleDataAsset::hasCheats);
    }

    const std::string& Name() const override { return puzleName; }
    const std::string& Description() const override { return puzleDescription; }
    const Engine::Sprite* Icon() const override { return icon.get(); }
    bool HasCheats() const override { return hasCheats; }
    bool HasRequirements() const override { return hasRequirements_; }
    void HasRequirements(bool value) override { hasRequirements_ = value; }

    // Handed out by reference: another Initialize call refills the same vector, so iterators kept
    // by a caller do not survive it.
    const std::vector<Items::IItemData*>& Items() const override { return itemViews_; }
    const std::vector<IPuzleData*>& Puzles() const override { return puzleViews_; }
    const std::vector<const Spawn::ISpawnLocationData*>& Locations() const override { return locationViews_; }
    // Builds the three views anew from the stored lists, in order.
    void Initialize() override {
        // Clearing first keeps repeated calls from adding duplicates: two stored items give two
        // pointers after the first call and after the fifth.
        itemViews_.clear();
        for (const auto& item : items) {
            itemViews_.push_back(Items::Modifiable(item));
        }
        puzleViews_.clear();
        for (const auto& puzle : puzles) {
            // Initialize is not called on the sub-puzzle, so its own views stay as they are.
            puzleViews_.push_back(Items::Modifiable(puzle));
        }
        locationViews_.clear();
        for (const auto& location : locations) {
            // Nothing is filtered out, so entry i of the view belongs to entry i of locations.
            locationViews_.push_back(location.get());
        }
    }

private:
    std::vector<Items::IItemData*> itemViews_;
    std::vector<IPuzleData*> puzleViews_;
    std::vector<const Spawn::ISpawnLocationData*> locationViews_;
    bool hasRequirements_ = false;  // set by the hint catalogue, not stored
};

}  // namespace Zundrel::Scriptables::Puzles
