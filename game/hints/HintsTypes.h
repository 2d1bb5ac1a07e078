#pragma once

#include "engine/core/TypeRegistry.h"

namespace Vorn::Game::Hints {

// The hint catalogue's assets, the unlock record service and its save modules, by their scene names.
void RegisterHintsTypes(Zundrel::Engine::TypeRegistry& registry);

}  // namespace Vorn::Game::Hints
