#include "foundation/composition/standins/HintsStandIn.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/composition/standins/HintsScreenStandIn.h"

namespace Zundrel::Composition {

Engine::Task<> HintsStandIn::OpenHintsView(Engine::CancellationToken token) {
    Engine::Ref<HintsScreenStandIn> screen(world().FindObjectOfType<HintsScreenStandIn>(true));
    if (!screen) {
        Engine::Log::Info("StandIn: the hints menu opens and closes");
        co_return;
    }
    Engine::Log::Info("StandIn: the hints menu opens");
    co_await screen->Show(token);
    // Show is awaited first, or a screen not yet visible would end this wait at once. The
    // reference is tested before use because the screen may be destroyed in the meantime.
    co_await Engine::WaitUntil([screen] { return !screen || !screen->Visible(); }, token);
}

}  // namespace Zundrel::Composition
