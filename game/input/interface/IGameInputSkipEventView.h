#pragma once

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views::Input {

// The skip button of a scripted event; what a skip does is wired in the scene.
class IGameInputSkipEventView : public virtual IGameView {
public:
    virtual Engine::Event<>& OnSkip() = 0;
    // Raises OnSkip; the forced-skip trigger calls it too.
    virtual void Skip() = 0;
};

}  // namespace Zundrel::Views::Input
