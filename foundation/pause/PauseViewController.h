#pragma once

#include "engine/async/AsyncOwner.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "engine/time/Clock.h"
#include "foundation/interface/IPauseController.h"

namespace Zundrel::Engine {
class Container;
}
namespace Zundrel::Game::Audio {
class IAudioProvider;
class IMusicController;
}  // namespace Zundrel::Game::Audio
namespace Zundrel::Views {
class ICanvasRoot;
}

namespace Zundrel::Game {

// The bound pause controller. With the menu it lowers and filters the music, pauses the sound effects,
// shows the pause screen (the first registered view implementing IPauseUIView) and returns the
// player's choice: continue resumes the sound effects and restores the music; exit leaves the sound
// effects paused and the music low and filtered for whoever ends the game.
class PauseViewController final : public IPauseController, public Engine::AsyncOwner {
public:
    PauseViewController() = default;
    ~PauseViewController() override { CancelLifetime(); }
    PauseViewController(const PauseViewController&) = delete;
    PauseViewController& operator=(const PauseViewController&) = delete;

    // The container also gives the world whose time scale the pause drives.
    void Inject(Audio::IAudioProvider* audioProvider, Views::ICanvasRoot* canvasRoot,
                Audio::IMusicController* musicController, Engine::Container* container);

    bool IsPaused() const override { return isPaused_; }
    Engine::Task<bool> PauseGame(bool showMenu, Engine::CancellationToken cancellationToken) override;
    void UnpauseGame(bool continueGame) override;
    Engine::Event<>& OnPauseGame() override { return onPauseGame_; }
    Engine::Event<>& OnContinueGame() override { return onContinueGame_; }

private:
    // Shows the pause screen and waits for continue (true) or exit (false), then hides it and resumes.
    Engine::Task<bool> RunMenu(Engine::CancellationToken cancellationToken);
    void SetTimeScale(float scale);

    Audio::IAudioProvider* audioProvider_ = nullptr;
    Views::ICanvasRoot* canvasRoot_ = nullptr;
    Audio::IMusicController* musicController_ = nullptr;
    Engine::Clock* clock_ = nullptr;  // the world's clock
    bool isPaused_ = false;
    Engine::Event<> onPauseGame_;
    Engine::Event<> onContinueGame_;
};

}  // namespace Zundrel::Game
