#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the grab and drop reactions for scene files, with their injections.
void RegisterGrabDropReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
