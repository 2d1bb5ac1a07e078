#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// A HUD panel of a title and several lines (recipes, code clues). A duration of -1 keeps it up until
// someone hides it; any other duration means the view's own showing time of game time.
class IMultipleLinesGameMessageView : public virtual IGameView {
public:
    virtual void SetMessages(const std::vector<std::string>& messages) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Ends once the view is shown.
    virtual Engine::Task<> ShowMessage(const std::string& title, const std::vector<std::string>& messages,
                                       float duration, Engine::CancellationToken cancellationToken) = 0;
    // Ends when the view has hidden again after its time (at once after showing for -1).
    virtual Engine::Task<> ShowMessageWaiting(const std::string& title,
                                              const std::vector<std::string>& messages, float duration,
                                              Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
