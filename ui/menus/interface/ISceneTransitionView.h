#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"
#include "ui/menus/interface/ILifeProgressView.h"

namespace Zundrel::Views {

// The screen that covers scene changes and teleports: a window faded in and out with Show and Hide.
class ISceneTransitionView : public virtual IWindow {
public:
    // Shows the title and the subtitle texts, each only when not empty; the task is already complete.
    virtual Engine::Task<> ShowTitle(const std::string& title, const std::string& subtitle,
                                     Engine::CancellationToken cancellationToken) = 0;
    // The lamp sequence the overlay carries; null for the forms without one.
    virtual ILifeProgressView* LifeProgressView() const { return nullptr; }
};

}  // namespace Zundrel::Views
