/*
 * Turns an interaction into the achievement of one named checkable event, looked up through the
 * injected provider at each interaction.
 */
#include "foundation/composition/standins/AchieveEventOnInteract.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Composition {

Engine::Task<> AchieveEventOnInteract::DoOnInteract(Engine::CancellationToken) {
    // The name is checked first, so an empty one is logged even without a provider.
    if (eventName.empty()) {
        Engine::Log::Error("AchieveEventOnInteract on '" + gameObject().name +
                           "': field 'eventName' is empty; nothing is achieved");
    } else if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(eventName)->Achieve();
        Engine::Log::Info("Interaction: '" + gameObject().name + "' achieves '" + eventName + "'");
    }
    // Nothing above waits, so the task returned is already complete.
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Composition
