#pragma once

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IMainGame.h"

namespace Zundrel::Game {

// Base of the components that react when the player quits a game to the menu. It listens to the game
// loop on its own scene object only.
class OnGameBackToMenu : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void DoOnGameBackToMenu() = 0;

    IMainGame* mainGame = nullptr;  // found on the own object when it starts

private:
    Engine::InterfaceRef<IMainGame> subscribed_;  // mainGame, while it lives
};

// Switches the scene fog on (or off) when the player goes back to the menu.
class SetFogOnGameBackToMenu final : public OnGameBackToMenu {
public:
    bool fog = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fog", &SetFogOnGameBackToMenu::fog);
    }

protected:
    void DoOnGameBackToMenu() override;
};

// Base of the components that reset themselves at the start of each day (each new life).
class OnNewLifeStarts : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&OnNewLifeStarts::gameProgressService);
    }

    void Start() override;
    void OnDestroy() override;

    Zundrel::Data::Progression::IGameProgressService* gameProgressService = nullptr;  // injected

protected:
    virtual void DoOnNewLifeStarts() = 0;

private:
    void HandleNewLife() { DoOnNewLifeStarts(); }
    Engine::InterfaceRef<Zundrel::Data::Progression::IGameProgressService> subscribed_;
};

}  // namespace Zundrel::Game
