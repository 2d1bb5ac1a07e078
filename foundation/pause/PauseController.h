#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "engine/time/Clock.h"
#include "foundation/interface/IPauseController.h"

namespace Zundrel::Engine {
class Container;
}

namespace Zundrel::Game {

// A plain pause without menu, audio or log: only the time scale. Bound nowhere; it never raises
// OnContinueGame.
class PauseController final : public IPauseController {
public:
    void Inject(Engine::Container* container);

    bool IsPaused() const override { return isPaused_; }
    // Always ends with true, at once.
    Engine::Task<bool> PauseGame(bool showMenu, Engine::CancellationToken cancellationToken) override;
    void UnpauseGame(bool continueGame) override;
    Engine::Event<>& OnPauseGame() override { return onPauseGame_; }
    Engine::Event<>& OnContinueGame() override { return onContinueGame_; }

private:
    Engine::Clock* clock_ = nullptr;
    bool isPaused_ = false;
    Engine::Event<> onPauseGame_;
    Engine::Event<> onContinueGame_;
};

}  // namespace Zundrel::Game
