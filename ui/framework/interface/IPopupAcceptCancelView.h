#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IPopupUIView.h"

namespace Zundrel::Views {

// A popup with a yes and a no.
class IPopupAcceptCancelView : public virtual IPopupUIView {
public:
    // Raised with the answer just before each wait ends.
    virtual Engine::Event<bool>& OnAcceptOrCancelEvent() = 0;
    // True when accept was pressed first, false when cancel was.
    virtual Engine::Task<bool> ShowAndWaitForAcceptOrCancel(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
