/*
 * Looks its flag up by name in Start and achieves it; CheckableEventsProvider creates unknown
 * names, so the flag need not exist before.
 */
#include "foundation/checkable_events/AchieveEventOnStart.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::CheckableEvents {

void AchieveEventOnStart::Start() {
    if (checkableEventsProvider == nullptr) {
        Engine::Log::Error("AchieveEventOnStart on '" + gameObject().name +
                           "': no checkable events provider was injected");
        return;
    }
    checkableEventsProvider->GetCheckableEvent(eventToAchieve)->Achieve();
}

}  // namespace Zundrel::CheckableEvents
