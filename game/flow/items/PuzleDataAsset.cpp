/*
 * Fills the puzzle's item, sub-puzzle and location views from the stored lists, in order, clearing
 * each view first so that repeated calls add no duplicates.
 */
#include "game/flow/items/PuzleDataAsset.h"

namespace Zundrel::Scriptables::Puzles {

void PuzleDataAsset::Initialize() {
    itemViews_.clear();
    for (const auto& item : items) {
        itemViews_.push_back(Items::Modifiable(item));
    }
    puzleViews_.clear();
    for (const auto& puzle : puzles) {
        puzleViews_.push_back(Items::Modifiable(puzle));
    }
    locationViews_.clear();
    for (const auto& location : locations) {
        locationViews_.push_back(location.get());
    }
}

}  // namespace Zundrel::Scriptables::Puzles
