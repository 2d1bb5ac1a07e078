#pragma once

#include "engine/async/Task.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Composition {

// A press response for the demo level until the HUD's explode button is built: interacting with the
// explosive on its object sets it off, and says so in the log.
class ExplodeOnInteractStandIn final : public Game::Interaction::OnInteract {
public:
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Composition
