#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IPopupAcceptView.h"

namespace Zundrel::Views {

// The general message box: an optional title, a message and one accept button. Every text is a
// localisation key; a list of keys shows their translations one per line. Each wait ends once the
// player has accepted and the popup has faded out, and leaves both texts empty for the next call.
class IPopupAcceptMessageView : public virtual IPopupAcceptView {
public:
    using IPopupAcceptView::ShowAndWaitToAccept;

    virtual Engine::Task<> ShowAndWaitToAccept(const std::string& _messageKey,
                                               Engine::CancellationToken cancellationToken) = 0;
    // No list (nullopt) leaves the message as it is.
    virtual Engine::Task<> ShowAndWaitToAccept(const std::optional<std::vector<std::string>>& _messageKeys,
                                               Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> ShowAndWaitToAccept(const std::string& _titleKey, const std::string& _messageKey,
                                               Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> ShowAndWaitToAccept(const std::string& _titleKey,
                                               const std::optional<std::vector<std::string>>& _messageKeys,
                                               Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
