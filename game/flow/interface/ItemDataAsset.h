#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Zundrel::Scriptables::Items {

// What screens show of an asset. Declared with the members other areas read; its area adds the rest.
class IAssetData {
public:
    virtual ~IAssetData() = default;

    virtual const std::string& Name() const = 0;
    // Localisation key of the description.
    virtual const std::string& Description() const = 0;
    virtual bool HasCheats() const = 0;
};

// An item of a level. Declared with the members other areas read; its area adds the rest.
class IItemData {
public:
    virtual ~IItemData() = default;

    virtual int StartItemAmount() const = 0;
};

// The data asset of an item; its item name identifies the item everywhere.
class ItemDataAsset : public Engine::Asset, public IItemData, public IAssetData {
public:
    std::string itemName;
    std::string itemDescription;
    int startItemAmount = 0;
    bool devMode = false;
    bool hasCheats = false;

    const std::string& Name() const override { return itemName; }
    const std::string& Description() const override { return itemDescription; }
    bool HasCheats() const override { return hasCheats; }
    int StartItemAmount() const override { return startItemAmount; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemName", &ItemDataAsset::itemName);
        f.Field("itemDescription", &ItemDataAsset::itemDescription);
        f.Field("startItemAmount", &ItemDataAsset::startItemAmount);
        f.Field("devMode", &ItemDataAsset::devMode);
        f.Field("hasCheats", &ItemDataAsset::hasCheats);
    }
};

}  // namespace Zundrel::Scriptables::Items
