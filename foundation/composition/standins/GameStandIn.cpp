/*
 * Asks for a scene if one is set, then holds the game sequence open until its token is cancelled.
 * A missing scene manager is logged, and the wait goes on all the same.
 */
#include "foundation/composition/standins/GameStandIn.h"

#include <string>

#include "engine/async/Waits.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::Composition {

Engine::Task<bool> GameStandIn::PlayGameSequence(Engine::CancellationToken token) {
    Engine::Log::Info("GameStandIn: the game loop took over");
    if (sceneToLoad >= 0) {
        if (Engine::SceneManager* scenes = world().Get<Engine::SceneManager>()) {
            scenes->LoadScene(sceneToLoad);
        } else {
            Engine::Log::Error("GameStandIn on '" + gameObject().name + "': no scene manager to load scene " +
                               std::to_string(sceneToLoad));
        }
    }
    // The condition is never true, so only cancellation ends the wait; suppressing its throw lets
    // the coroutine reach the return below.
    co_await Engine::WaitUntil([] { return false; }, std::move(token)).SuppressCancellationThrow();
    co_return false;
}

}  // namespace Zundrel::Composition
