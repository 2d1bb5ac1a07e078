#pragma once

#include "game/hints/interface/HintSaveData.h"

namespace Zundrel::Scriptables::Items {
class IItemData;
}  // namespace Zundrel::Scriptables::Items
namespace Zundrel::Scriptables::Puzles {
class IPuzleData;
}  // namespace Zundrel::Scriptables::Puzles

namespace Vorn::Game::Hints {

class IHintsData;
class ISelectableHintView;

// The hint unlock record service: one entry per item and puzzle page, stored as JSON under "HintsData".
// Entries are matched by the asset's exact Name. An entry pointer stays valid until a later lookup adds an
// entry of the same kind.
class IHintDataSaveLoad {
public:
    virtual ~IHintDataSaveLoad() = default;

    // Stores the live record.
    virtual void Save() = 0;
    // Reads the stored record; one that is not usable is replaced by a fresh all-false one and stored.
    virtual void Load() = 0;
    // Remembers the catalogue; builds and stores a fresh record when none is stored.
    virtual void Init(IHintsData* asset) = 0;
    // The puzzle's entry (a HintSavePuzleData), created all false when missing; not saved.
    virtual IHintSaveBaseData* GetPuzle(const Zundrel::Scriptables::Puzles::IPuzleData* puzleData) = 0;
    // The item's entry (a HintSaveItemData), created all false when missing; not saved.
    virtual IHintSaveBaseData* GetItem(const Zundrel::Scriptables::Items::IItemData* itemData) = 0;
    virtual const HintSaveData& CurrentData() const = 0;
    // Whether the page behind a hints-screen entry has its description, locations and (when the asset has
    // requirements) linked list unlocked.
    virtual bool IsCompleted(const ISelectableHintView* view) = 0;
    // Sets the entry's description flag and saves at once.
    virtual void UnlockItemDescription(const Zundrel::Scriptables::Items::IItemData* itemData) = 0;
    virtual void UnlockPuzleDescription(const Zundrel::Scriptables::Puzles::IPuzleData* puzleData) = 0;
};

}  // namespace Vorn::Game::Hints
