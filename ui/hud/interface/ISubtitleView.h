#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The three subtitle lines of cutscenes. A line the panel lacks gives a completed task.
class ISubtitleView : public virtual IGameView {
public:
    // Starts hiding the lines and the panel at once; does not wait.
    virtual Engine::Task<> HideSubtitles(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> ShowMainSubtitle(const std::string& subtitle, float duration,
                                            Engine::CancellationToken cancellationToken,
                                            Engine::Color color) = 0;
    virtual Engine::Task<> ShowSecondarySubtitle(const std::string& subtitle, float duration,
                                                 Engine::CancellationToken cancellationToken,
                                                 Engine::Color color) = 0;
    virtual Engine::Task<> ShowTopSubtitle(const std::string& subtitle, float duration,
                                           Engine::CancellationToken cancellationToken,
                                           Engine::Color color) = 0;
};

}  // namespace Zundrel::Views
