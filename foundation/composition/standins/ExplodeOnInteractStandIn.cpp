/*
 * Looks up an IExplodable on its own object at each interaction and sets it off; without one it
 * only warns. Either way the returned task is already complete, so the caller waits for nothing.
 */
#include "foundation/composition/standins/ExplodeOnInteractStandIn.h"

#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IExplodable.h"

namespace Zundrel::Composition {

Engine::Task<> ExplodeOnInteractStandIn::DoOnInteract(Engine::CancellationToken) {
    if (auto* explodable = gameObject().GetComponent<Game::Interaction::IExplodable>()) {
        // Logged first, so this line comes ahead of any that Explode writes.
        Engine::Log::Info("StandIn: '" + gameObject().name + "' set off");
        explodable->Explode();
    } else {
        Engine::Log::Warning("ExplodeOnInteractStandIn on '" + gameObject().name +
                             "': no IExplodable on the object");
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Composition
