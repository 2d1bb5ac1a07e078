#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Environment::Noise {

// The noise service and its producer components, by the names scene files give them.
void RegisterNoiseTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Environment::Noise
