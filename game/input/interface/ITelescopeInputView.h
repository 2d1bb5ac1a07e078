#pragma once

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views::Input {

// The controls of the telescope mode; the telescope interactable ends its mode on OnLeave.
class ITelescopeInputView : public virtual IGameView {
public:
    // Leaves the pause button and the catch, then raises OnLeave.
    virtual void Leave() = 0;
    virtual Engine::Event<>& OnLeave() = 0;
};

}  // namespace Zundrel::Views::Input
