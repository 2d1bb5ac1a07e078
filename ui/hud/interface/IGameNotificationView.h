#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// A notification panel that slides in, stays for its life time (unscaled) and slides out again.
class IGameNotificationView : public virtual IGameView {
public:
    virtual void SetNotificationMessage(const std::string& message) = 0;
    // Ends once the panel has slid out again; when a notification is already up, once the panel is in.
    virtual Engine::Task<> ShowNotification(const std::string& message, float lifeTime,
                                            Engine::CancellationToken cancellationToken) = 0;
    // Slides the panel out over hideTime and hides the view; nothing when the panel is not out.
    virtual Engine::Task<> HideNotification(float hideTime, Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
