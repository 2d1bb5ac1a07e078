#include "foundation/composition/standins/HintsStandIn.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

namespace Zundrel::Composition {

Engine::Task<> HintsStandIn::OpenHintsView(Engine::CancellationToken) {
    Engine::Log::Info("StandIn: the hints menu opens and closes");
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Composition
