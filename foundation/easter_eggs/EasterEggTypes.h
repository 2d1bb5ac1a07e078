#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::EasterEggs {

// Registers the easter-egg components (and their injections) and the channel-list asset for scene files.
void RegisterFoundationEasterEggTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::EasterEggs
