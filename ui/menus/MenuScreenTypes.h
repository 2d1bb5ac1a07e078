#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views {

// The pause, settings, language, end-of-game and transition screens and the lives displays, by the names
// scene files give them.
void RegisterMenuScreenTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
