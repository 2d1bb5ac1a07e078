#pragma once

#include "game/hints/interface/IHintDataSaveLoad.h"

namespace Vorn::Game::Hints {

// The hint records and pages, for the hint buttons. Declared for the composition root and the hint
// buttons; its area adds the catalogue.
class IHintsMediator {
public:
    virtual ~IHintsMediator() = default;

    // The hint unlock record.
    virtual IHintDataSaveLoad* SaveLoad() const = 0;
};

}  // namespace Vorn::Game::Hints
