#pragma once

#include "game/enemy/ai/interface/ILocationTrigger.h"

namespace Zundrel::Game::Scene {

// A volume of the level that gives a contextual hint while the player stands in it.
class IHintTrigger : public virtual IZoneTrigger {
public:
    // The trigger reactions below it react to the player's entering and leaving.
    virtual void DoOnEnterZone() = 0;
    virtual void DoOnExitZone() = 0;
};

}  // namespace Zundrel::Game::Scene
