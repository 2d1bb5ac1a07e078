#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Views {

// The main menu, the game selection and the play menu, by the names scene files give them.
void RegisterMenuTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
