#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::CheckableEvents {

// Registers the checkable-event scene components (and their injections) for scene files.
void RegisterFoundationCheckableEventsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::CheckableEvents
