#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The one-line HUD message. A duration of 0 means the view's own showing time and an all-zero colour its
// default colour; the countdown runs on unscaled time. Each task ends once the message is gone.
class IGameMessageView : public virtual IGameView {
public:
    virtual void SetMessage(const std::string& message) = 0;
    // Raised whenever a new text is put up.
    virtual Engine::Event<>& OnShowMessage() = 0;
    virtual Engine::Task<> ShowMessage(const std::string& message, float duration, int maxFontSize,
                                       Engine::CancellationToken cancellationToken, Engine::Color color) = 0;
    virtual Engine::Task<> ShowMessage(const std::string& message, float duration,
                                       Engine::CancellationToken cancellationToken, Engine::Color color) = 0;
    virtual Engine::Task<> ShowMessage(const std::string& message,
                                       Engine::CancellationToken cancellationToken, Engine::Color color) = 0;
};

}  // namespace Zundrel::Views
