/*
 * Reads the skin setting in Start alone and, when the trap skin is selected, achieves the named
 * flag through the provider; without both services it logs an error and changes nothing.
 */
#include "foundation/checkable_events/AchieveEventIfSkinActivatedVorn.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::CheckableEvents {

void AchieveEventIfSkinActivatedVorn::Start() {
    if (checkableEventsProvider == nullptr || settings == nullptr) {
        Engine::Log::Error("AchieveEventIfSkinActivatedVorn on '" + gameObject().name +
                           "': its services were not injected");
        return;
    }
    if (settings->TrapSkinSelected()) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieve)->Achieve();
    }
}

}  // namespace Zundrel::CheckableEvents
