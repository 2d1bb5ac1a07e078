/*
 * Subscribes one logging callback to each listed event of the game loop and the restarter, and
 * keeps a record per subscription so that all of them can be undone on destruction. Either source
 * may be absent, in which case its events are simply not wired.
 */
#include "game/flow/loop/GameLoopTracer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game {

void GameLoopTracer::Start() {
    if (auto* mainGame = gameObject().GetComponent<IMainGame>()) {
        mainGame_ = Engine::InterfaceRef(mainGame);
        Add(mainGame->OnStartSession(), "OnStartSession", false);
        Add(mainGame->OnClickStartGame(), "OnClickStartGame", false);
        Add(mainGame->OnMainGameStart(), "OnMainGameStart", false);
        Add(mainGame->OnGameOver(), "OnGameOver", false);
        Add(mainGame->OnGameBackToMenu(), "OnGameBackToMenu", false);
        Add(mainGame->OnMainGamePlayerDeath(), "OnMainGamePlayerDeath", false);
        Add(mainGame->OnMainGameCompleted(), "OnMainGameCompleted", false);
        Add(mainGame->OnMainGameTotalCompleted(), "OnMainGameTotalCompleted", false);
    }
    if (gameRestarter != nullptr) {
        restarter_ = Engine::InterfaceRef(gameRestarter);
        Add(gameRestarter->OnStartGame(), "OnStartGame", true);
        Add(gameRestarter->OnStartLevel(), "OnStartLevel", true);
        Add(gameRestarter->OnEndGame(), "OnEndGame", true);
    }
}

void GameLoopTracer::Add(Engine::Event<>& event, const char* name, bool ofRestarter) {
    // The callback keeps only the pointer to the name, so callers must pass text that outlives the
    // subscription, such as a string literal. A lambda can't be named again for removal, hence the
    // stored handle.
    wires_.push_back({&event, event.Add([name] {
                          Engine::Log::Info(std::string("GameLoop: ") + name);
                          Engine::Trace::Record("loop", name);
                      }),
                      ofRestarter});
}

void GameLoopTracer::OnDestroy() {
    for (const Wire& wire : wires_) {
        // The events are members of their owners, so wire.event dangles once the owner is gone;
        // the owner is checked before the pointer is used.
        const bool alive = wire.ofRestarter ? restarter_.Get() != nullptr : mainGame_.Get() != nullptr;
        if (alive) {
            wire.event->Remove(wire.handle);
        }
    }
    wires_.clear();
}

}  // namespace Zundrel::Game
