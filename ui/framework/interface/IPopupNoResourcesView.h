#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IPopupAcceptCancelView.h"

namespace Zundrel::Views {

// Tells the player a currency is short, with its icon.
class IPopupNoResourcesView : public virtual IPopupAcceptCancelView {
public:
    virtual Engine::Task<bool> ShowAndWaitForAcceptOrCancelNoResource(
        const std::string& currencyName, Engine::CancellationToken cancellationToken) = 0;
};

// The same popup, found by its own interface.
class IPopupNoCoinsView : public virtual IPopupNoResourcesView {};

}  // namespace Zundrel::Views
