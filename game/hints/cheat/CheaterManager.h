#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/hints/interface/ICheatElement.h"
#include "game/hints/interface/IHintsUIView.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Data::Progression::Cheat {

// Runs the solve-it-for-me cheat the hints screen asks for: the one cheat element of that name among its
// children, with the pause button hidden meanwhile.
class CheaterManager final : public Engine::Component {
public:
    Views::ICanvasRoot* canvasRoot = nullptr;                                        // injected
    Game::Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                         // injected
    Game::IGameRestarter* gameRestarter = nullptr;                                   // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheaterManager::canvasRoot);
        f.Inject(&CheaterManager::gameInputControllerManager);
        f.Inject(&CheaterManager::ctProvider);
        f.Inject(&CheaterManager::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;

    // The one element of that exact name on an active object of this object or below; none or several is
    // logged and gives null.
    ICheatElement* GetCheatElement(const std::string& elementName) const;
    // The pause button is back on every way out, errors included.
    Engine::Task<> Cheat(std::string elementName, Engine::CancellationToken cancellationToken);
    // The hints screen's request: the cheat with the app-wide token, not awaited.
    void CheatRequested(const std::string& elementName);

private:
    void InitCheater();
    Views::IWindow* PauseButton() const;

    Engine::InterfaceRef<Vorn::Game::Hints::IHintsUIView> hintsView_;
    Engine::EventHandle startLevelHandle_;
    Engine::EventHandle cheatHandle_;
};

}  // namespace Zundrel::Data::Progression::Cheat
