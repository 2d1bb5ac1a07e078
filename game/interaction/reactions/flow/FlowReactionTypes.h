#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// The checkable-event, flow and interactable reactions, for scene files.
void RegisterFlowReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
