/*
 * Builds the pointer lists behind Items and Puzles and works out which subjects have requirements.
 * The lists point into the row vectors, so a change to those vectors calls for another Initialize.
 * The flags are written to the item and puzzle assets themselves, not to the rows.
 */
#include "game/hints/catalogue/HintsDataAsset.h"

#include <algorithm>

namespace Vorn::Game::Hints {

namespace Items = Zundrel::Scriptables::Items;

void HintsDataAsset::Initialize() {
    itemViews_.clear();
    for (const HintItemData& row : items) {
        itemViews_.push_back(&row);
    }
    puzleViews_.clear();
    for (const HintPuzleData& row : puzles) {
        if (row.puzleData != nullptr) {
            Zundrel::Scriptables::Puzles::PuzleDataAsset* puzle = Items::Modifiable(row.puzleData);
            puzle->Initialize();
            puzle->HasRequirements(!puzle->Items().empty() || !puzle->Puzles().empty());
        }
        // Rows without an asset are listed too, so view index n matches row n.
        puzleViews_.push_back(&row);
    }
    // An item has requirements when some catalogued puzzle needs it.
    for (const HintItemData& row : items) {
        if (row.itemData == nullptr) {
            continue;
        }
        // If just the second puzzle needs the item, the search stops there with true.
        const bool needed = std::any_of(puzles.begin(), puzles.end(), [&](const HintPuzleData& puzleRow) {
            if (puzleRow.puzleData == nullptr) {
                return false;
            }
            const auto& needs = puzleRow.puzleData->Items();
            return std::find(needs.begin(), needs.end(), row.itemData.get()) != needs.end();
        });
        Items::Modifiable(row.itemData)->HasRequirements(needed);
    }
}

}  // namespace Vorn::Game::Hints
