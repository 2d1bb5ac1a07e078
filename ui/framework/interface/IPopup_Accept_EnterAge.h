#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IPopupAcceptView.h"

namespace Zundrel::Views {

// The age gate: asks the player's age with a slider and refuses ages at or below its minimum.
class IPopup_Accept_EnterAge : public virtual IPopupAcceptView {
public:
    // The accepted age, a whole number above the popup's minimum.
    virtual Engine::Task<int> ShowAndWaitToGetAge(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
