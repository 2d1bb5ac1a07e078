/*
 * Ties small reaction components to events of the game loop and the progress service: Start
 * subscribes and OnDestroy unsubscribes. A subclass that overrides either method must call the
 * base version, or the pairing breaks.
 */
#include "game/flow/loop/GameFlowReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Zundrel::Game {

void OnGameBackToMenu::Start() {
    mainGame = gameObject().GetComponent<IMainGame>();
    if (mainGame != nullptr) {
        mainGame->OnGameBackToMenu().Add(this, &OnGameBackToMenu::DoOnGameBackToMenu);
        subscribed_ = Engine::InterfaceRef(mainGame);
    }
}

void OnGameBackToMenu::OnDestroy() {
    // The service is reached through subscribed_, since the raw mainGame pointer may dangle once
    // the loop's component is destroyed.
    if (IMainGame* live = subscribed_.Get()) {
        live->OnGameBackToMenu().Remove(this, &OnGameBackToMenu::DoOnGameBackToMenu);
    }
    subscribed_ = {};
    mainGame = nullptr;
}

void SetFogOnGameBackToMenu::DoOnGameBackToMenu() {
    world().settings.fog = fog;
}

void OnNewLifeStarts::Start() {
    if (gameProgressService != nullptr) {
        gameProgressService->OnNewLifeStarts().Add(this, &OnNewLifeStarts::HandleNewLife);
        subscribed_ = Engine::InterfaceRef(gameProgressService);
    }
}

void OnNewLifeStarts::OnDestroy() {
    if (Zundrel::Data::Progression::IGameProgressService* service = subscribed_.Get()) {
        service->OnNewLifeStarts().Remove(this, &OnNewLifeStarts::HandleNewLife);
    }
    subscribed_ = {};
}

}  // namespace Zundrel::Game
