/*
 * Lets a hint panel read and set its own unlocked flag in the shared hint record without knowing
 * how the record is kept. OnSave and Unlocked both go through Info, which casts the panel's row to
 * its item or puzzle form, asks the mediator's save service for the matching entry and returns a
 * pointer into it. The flag is a template argument, so two templates serve all the aliases at the
 * end. Nothing here writes to storage: OnSave changes the entry in memory.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/hints/interface/HintSaveData.h"
#include "game/hints/interface/IHintModuleSave.h"
#include "game/hints/interface/IHintsMediator.h"

namespace Vorn::Game::Hints {

// The save module of a panel that keeps no flag: never unlocked, nothing to set.
class SaveHintModuleBase : public Zundrel::Engine::Component, public IHintModuleSave {
public:
    void OnSave(const IHintData*) override {}
    bool Unlocked(const IHintData*) override { return false; }
};

// The save module of one flag of an item's page, found through the mediator's record by the item's name.
template <bool HintSaveItemInfo::*Flag>
class SaveHintItemModule final : public SaveHintModuleBase {
public:
    IHintsMediator* hintsMediator = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SaveHintItemModule::hintsMediator);
    }

    void OnSave(const IHintData* data) override {
        // Info hands back a pointer into the entry, so the assignment changes that entry in place.
        // Without an entry the call does nothing, and no path here sets the flag back to false.
        if (HintSaveItemInfo* info = Info(data); info != nullptr) {
            info->*Flag = true;
        }
    }
    bool Unlocked(const IHintData* data) override {
        const HintSaveItemInfo* info = Info(data);
        // The null test comes first, so a row of another kind or a missing entry reads as locked.
        return info != nullptr && info->*Flag;
    }

private:
    HintSaveItemInfo* Info(const IHintData* data) const {
        // The cast gives null both for a null row and for a row that is not an item, so one test
        // covers the two.
        const auto* row = dynamic_cast<const IHintItemData*>(data);
        if (row == nullptr || hintsMediator == nullptr || hintsMediator->SaveLoad() == nullptr) {
            return nullptr;
        }
        // static_cast makes no runtime check, so this relies on GetItem returning item entries.
        auto* entry = static_cast<HintSaveItemData*>(hintsMediator->SaveLoad()->GetItem(row->ItemData()));
        return entry != nullptr ? &entry->info : nullptr;
    }
};

// The save module of one flag of a puzzle's page.
template <bool HintSavePuzleInfo::*Flag>
class SaveHintPuzleModule final : public SaveHintModuleBase {
public:
    IHintsMediator* hintsMediator = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SaveHintPuzleModule::hintsMediator);
    }

    void OnSave(const IHintData* data) override {
        if (HintSavePuzleInfo* info = Info(data); info != nullptr) {
            info->*Flag = true;
        }
    }
    bool Unlocked(const IHintData* data) override {
        const HintSavePuzleInfo* info = Info(data);
        return info != nullptr && info->*Flag;
    }

private:
    HintSavePuzleInfo* Info(const IHintData* data) const {
        const auto* row = dynamic_cast<const IHintPuzleData*>(data);
        if (row == nullptr || hintsMediator == nullptr || hintsMediator->SaveLoad() == nullptr) {
            return nullptr;
        }
        // The type cast to must stay paired with GetPuzle, since the compiler would accept a cast
        // to the item entry here as well.
        auto* entry = static_cast<HintSavePuzleData*>(hintsMediator->SaveLoad()->GetPuzle(row->PuzleData()));
        return entry != nullptr ? &entry->info : nullptr;
    }
};

using SaveHintItemModuleDescription = SaveHintItemModule<&HintSaveItemInfo::dscUnlocked>;
using SaveHintItemModuleLocations = SaveHintItemModule<&HintSaveItemInfo::locUnlocked>;
using SaveHintItemModulePuzles = SaveHintItemModule<&HintSaveItemInfo::pzlsUnlocked>;
using SaveHintItemModuleCheater = SaveHintItemModule<&HintSaveItemInfo::cheaterUnlocked>;
using SaveHintItemModuleRadar1 = SaveHintItemModule<&HintSaveItemInfo::radar1Unlocked>;
using SaveHintItemModuleRadar2 = SaveHintItemModule<&HintSaveItemInfo::radar2Unlocked>;
using SaveHintPuzleModuleDescription = SaveHintPuzleModule<&HintSavePuzleInfo::dscUnlocked>;
using SaveHintPuzleModuleLocations = SaveHintPuzleModule<&HintSavePuzleInfo::locUnlocked>;
using SaveHintPuzleModuleItems = SaveHintPuzleModule<&HintSavePuzleInfo::itemsUnlocked>;
using SaveHintPuzleModuleCheater = SaveHintPuzleModule<&HintSavePuzleInfo::cheaterUnlocked>;
using SaveHintPuzleModuleRadar1 = SaveHintPuzleModule<&HintSavePuzleInfo::radar1Unlocked>;
using SaveHintPuzleModuleRadar2 = SaveHintPuzleModule<&HintSavePuzleInfo::radar2Unlocked>;

}  // namespace Vorn::Game::Hints
