#pragma once

#include "game/hints/interface/IHintDataSaveLoad.h"
#include "game/hints/interface/IHintsData.h"

namespace Vorn::Game::Hints {

// The hint records and the catalogue, for the pages, the hints screen and the level's hint buttons.
class IHintsMediator {
public:
    virtual ~IHintsMediator() = default;

    // The hint unlock record.
    virtual IHintDataSaveLoad* SaveLoad() const = 0;
    // The hint catalogue; null when none is linked.
    virtual IHintsData* Source() const = 0;
};

}  // namespace Vorn::Game::Hints
