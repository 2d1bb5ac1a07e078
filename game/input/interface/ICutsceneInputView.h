#pragma once

#include "engine/events/Event.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views::Input {

// The skip button shown during a skippable cutscene; the cutscene manager listens to OnSkip.
class ICutsceneInputView : public virtual IGameView {
public:
    // Raises OnSkip.
    virtual void Skip() = 0;
    virtual Engine::Event<>& OnSkip() = 0;
};

}  // namespace Zundrel::Views::Input
