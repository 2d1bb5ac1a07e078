#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The lamp sequence that shows a life just lost: the alarm rises by one lamp.
class ILifeProgressView : public virtual IWindow {
public:
    virtual Engine::Task<> ShowLifeProgress(Engine::CancellationToken cancellationToken) = 0;
};

// The plain curtain shown over a respawn; scenes find it by this marker.
class IRespawnTransitionView : public virtual IGameView {};

}  // namespace Zundrel::Views
