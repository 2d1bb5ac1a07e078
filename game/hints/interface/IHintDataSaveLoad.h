#pragma once

#include "game/hints/interface/HintSaveData.h"

namespace Zundrel::Scriptables::Items {
class IItemData;
class IPuzleData;
}  // namespace Zundrel::Scriptables::Items

namespace Vorn::Game::Hints {

// The hint unlock record service: one entry per item and puzzle page, stored under "HintsData". Declared
// for the level's hint buttons; its area adds the set-up and the page checks.
class IHintDataSaveLoad {
public:
    virtual ~IHintDataSaveLoad() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
    // The puzzle's entry, created all false when missing; not saved.
    virtual IHintSaveBaseData* GetPuzle(const Zundrel::Scriptables::Items::IPuzleData* puzleData) = 0;
    // The item's entry (a HintSaveItemData), created all false when missing; not saved.
    virtual IHintSaveBaseData* GetItem(const Zundrel::Scriptables::Items::IItemData* itemData) = 0;
    virtual const HintSaveData& CurrentData() const = 0;
    // Sets the entry's description flag and saves at once.
    virtual void UnlockItemDescription(const Zundrel::Scriptables::Items::IItemData* itemData) = 0;
    virtual void UnlockPuzleDescription(const Zundrel::Scriptables::Items::IPuzleData* puzleData) = 0;
};

}  // namespace Vorn::Game::Hints
