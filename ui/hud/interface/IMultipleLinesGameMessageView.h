#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The HUD message of a title and several lines. The task ends once the view is shown; with duration -1
// the lines stay until hidden, otherwise the view hides itself after its own display time.
class IMultipleLinesGameMessageView : public virtual IGameView {
public:
    virtual Engine::Task<> ShowMessage(const std::string& title, const std::vector<std::string>& messages,
                                       float duration, Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
