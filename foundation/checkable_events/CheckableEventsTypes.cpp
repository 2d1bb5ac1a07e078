/*
 * Ties each component class to the type name the registry knows it by. The strings are separate
 * from the class names, so a class can be renamed without touching scene files, but changing a
 * string breaks scenes that use it.
 */
#include "foundation/checkable_events/CheckableEventsTypes.h"

#include "engine/di/Container.h"
#include "foundation/checkable_events/AchieveEventIfSkinActivatedVorn.h"
#include "foundation/checkable_events/AchieveEventOnStart.h"
#include "foundation/checkable_events/CheckableEventsDebugger.h"

namespace Zundrel::CheckableEvents {

void RegisterFoundationCheckableEventsTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<CheckableEventsDebugger>(registry, "CheckableEventsDebugger");
    Engine::RegisterInjectableComponent<AchieveEventOnStart>(registry, "AchieveEventOnStart");
    Engine::RegisterInjectableComponent<AchieveEventIfSkinActivatedVorn>(registry,
                                                                         "AchieveEventIfSkinActivatedVorn");
}

}  // namespace Zundrel::CheckableEvents
