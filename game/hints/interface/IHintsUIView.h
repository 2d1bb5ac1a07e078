#pragma once

#include <string>

#include "engine/events/Event.h"
#include "game/hints/interface/IRadarListener.h"

namespace Vorn::Game::Hints {

// The hints screen, as the cheat manager and the radars hear it. Declared for them; its area adds the
// entry lists and the selection.
class IHintsUIView : public virtual IRadarListener {
public:
    // Raised with the element name of the shown entry when the player asks for its cheat.
    virtual Zundrel::Engine::Event<const std::string&>& OnCheat() = 0;
};

}  // namespace Vorn::Game::Hints
