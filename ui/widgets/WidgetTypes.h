#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::UI::Widgets {

// The widget toolkit by the names scene files give its components.
void RegisterWidgetTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::UI::Widgets
