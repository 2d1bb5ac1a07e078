#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Interaction {

// Registers the appear-item sources and the falling props for scene files, with their injections.
void RegisterAppearItemTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
