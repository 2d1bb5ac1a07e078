#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Engine {
class Sprite;
}

namespace Zundrel::Views {

// An in-game overlay of what the player sees through an item held up to the eyes; hidden as a window.
class IThroughtImagePlayerVisionView : public virtual IWindow {
public:
    virtual Engine::Task<> Show(std::shared_ptr<const Engine::Sprite> sprite,
                                Engine::CancellationToken cancellationToken) = 0;
    using IWindow::Show;
};

}  // namespace Zundrel::Views
