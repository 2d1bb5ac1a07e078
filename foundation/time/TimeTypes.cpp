/*
 * Makes the timed waits and the scene-surviving behaviour known to the type registry under fixed
 * names, by plain registration.
 */
#include "foundation/time/TimeTypes.h"

#include "foundation/time/KeepAcrossScenesBehaviour.h"
#include "foundation/time/TimeAdapter.h"

namespace Zundrel::Utils {

void RegisterFoundationTimeTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<TimeAdapter>("TimeAdapter");
    registry.RegisterComponent<KeepAcrossScenesBehaviour>("KeepAcrossScenesBehaviour");
}

}  // namespace Zundrel::Utils
