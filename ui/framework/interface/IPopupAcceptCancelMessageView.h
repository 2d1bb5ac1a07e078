#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IPopupUIView.h"

namespace Vorn::Code::Interfaces {

// An accept-or-cancel popup with a localised title and message.
class IPopupAcceptCancelMessageView : public virtual Zundrel::Views::IPopupUIView {
public:
    // The title and the message are localisation keys; the answer is that of the accept-or-cancel wait.
    virtual Zundrel::Engine::Task<bool> ShowMessageAndWaitForAcceptOrCancel(
        const std::string& popUpTitle, const std::string& message,
        Zundrel::Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Vorn::Code::Interfaces
