#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IPopupUIView.h"

namespace Zundrel::Views {

// A popup with one answer.
class IPopupAcceptView : public virtual IPopupUIView {
public:
    // Part of the contract; nothing raises it.
    virtual Engine::Event<>& OnAcceptEvent() = 0;
    // Ends when the accept button has been pressed.
    virtual Engine::Task<> ShowAndWaitToAccept(Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
