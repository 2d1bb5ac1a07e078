/*
 * Traces each show of the screen, with the subtitle key when there is one, and leaves the showing
 * to the base view.
 */
#include "foundation/composition/standins/GameOverViewStandIn.h"

#include "engine/trace/Trace.h"

namespace Zundrel::Composition {

Engine::Task<> GameOverViewStandIn::Show(Engine::CancellationToken cancellationToken) {
    Engine::Trace::Record("view", "GameOver");
    return View::Show(std::move(cancellationToken));
}

Engine::Task<> GameOverViewStandIn::ShowGameOver(const std::string& subtitleKey,
                                                 Engine::CancellationToken token) {
    Engine::Trace::Record("view", "GameOver", {{"subtitle", subtitleKey}});
    // Calls the base directly: going through Show above would trace the same screen a second time,
    // without its subtitle.
    return View::Show(std::move(token));
}

}  // namespace Zundrel::Composition
