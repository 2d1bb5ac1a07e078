/*
 * Holds which sections of the item and puzzle hint pages are unlocked, as two lists of named
 * entries with flags. DeclareFields passes each member with a string name to a visitor, from the
 * record down through its entries to the flags. Stored records depend on those strings, so
 * renaming one separates the member from values saved earlier.
 */
#pragma once

#include <string>
#include <vector>

namespace Vorn::Game::Hints {

// Marker of the item and puzzle entries of the hint unlock record.
class IHintSaveBaseData {
public:
    // Makes the type polymorphic, so a base pointer to an entry can be cast down to the item or
    // puzzle class with a checked cast.
    virtual ~IHintSaveBaseData() = default;
};

// Has no virtual functions, so unlike the entries the flag sets cannot be told apart through a
// base pointer.
struct HintSaveInfo {};

// The flags of an item's hint page; a new entry has every flag false.
struct HintSaveItemInfo : HintSaveInfo {
    bool dscUnlocked = false;
    bool locUnlocked = false;
    // The one flag that differs from the puzzle set, which has itemsUnlocked in its place.
    bool pzlsUnlocked = false;
    bool cheaterUnlocked = false;
    bool radar1Unlocked = false;
    bool radar2Unlocked = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dscUnlocked", &HintSaveItemInfo::dscUnlocked);
        f.Field("locUnlocked", &HintSaveItemInfo::locUnlocked);
        f.Field("pzlsUnlocked", &HintSaveItemInfo::pzlsUnlocked);
        f.Field("cheaterUnlocked", &HintSaveItemInfo::cheaterUnlocked);
        f.Field("radar1Unlocked", &HintSaveItemInfo::radar1Unlocked);
        f.Field("radar2Unlocked", &HintSaveItemInfo::radar2Unlocked);
    }
};

// The flags of a puzzle's hint page.
struct HintSavePuzleInfo : HintSaveInfo {
    bool dscUnlocked = false;
    bool locUnlocked = false;
    bool itemsUnlocked = false;
    bool cheaterUnlocked = false;
    bool radar1Unlocked = false;
    bool radar2Unlocked = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dscUnlocked", &HintSavePuzleInfo::dscUnlocked);
        f.Field("locUnlocked", &HintSavePuzleInfo::locUnlocked);
        f.Field("itemsUnlocked", &HintSavePuzleInfo::itemsUnlocked);
        f.Field("cheaterUnlocked", &HintSavePuzleInfo::cheaterUnlocked);
        f.Field("radar1Unlocked", &HintSavePuzleInfo::radar1Unlocked);
        f.Field("radar2Unlocked", &HintSavePuzleInfo::radar2Unlocked);
    }
};

class HintSaveItemData : public IHintSaveBaseData {
public:
    std::string itemName;
    HintSaveItemInfo info;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemName", &HintSaveItemData::itemName);
        f.Field("info", &HintSaveItemData::info);
    }
};

class HintSavePuzleData : public IHintSaveBaseData {
public:
    std::string puzleName;
    HintSavePuzleInfo info;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzleName", &HintSavePuzleData::puzleName);
        f.Field("info", &HintSavePuzleData::info);
    }
};

// The hint unlock record: one entry per item page and per puzzle page.
struct HintSaveData {
    // Entries are held by value, so adding one may move the others and invalidate pointers to
    // them. Puzles has storage of its own and is not affected.
    std::vector<HintSaveItemData> Items;
    std::vector<HintSavePuzleData> Puzles;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Items", &HintSaveData::Items);
        f.Field("Puzles", &HintSaveData::Puzles);
    }
};

}  // namespace Vorn::Game::Hints
