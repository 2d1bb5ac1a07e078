#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IPopupAcceptCancelView.h"

namespace Zundrel::Views {

// Amounts by currency name, in the order they were gathered.
using Loot = std::vector<std::pair<std::string, int>>;

// Asks whether to go on, showing the loot at stake.
class IPopupAcceptCancelContinueEndlessView : public virtual IPopupAcceptCancelView {
public:
    // Only the "Stickers" entry is shown; null loot shows none.
    virtual Engine::Task<bool> ShowAndWait(const Loot* loot, Engine::CancellationToken ct) = 0;
};

}  // namespace Zundrel::Views
