#pragma once

#include <memory>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"

namespace Zundrel::CheckableEvents {
class ICheckableSimpleEvent;
}
namespace Zundrel::Game::Tutorial {
class ITutorial;
}

namespace Zundrel::Game {

class EnemiesStarter;
class VornGame;

// One day of play of the game loop: the player plays from the spawn until a death, the game's completion
// or the way back to the menu ends the day, then come the lives step and the clean-up. It holds the
// running day's state; the game loop owns it, and its services and game state serve the day.
class GameDay {
public:
    explicit GameDay(VornGame& game) : game_(game) {}
    GameDay(const GameDay&) = delete;
    GameDay& operator=(const GameDay&) = delete;

    // Plays the day to its end.
    Engine::Task<> Play(Engine::CancellationToken token);
    // Drops what the day listens to; the loop calls it too when it goes or recovers from a fault.
    void Unsubscribe();

private:
    Engine::Task<> LivesStep(Engine::CancellationToken token);
    Engine::Task<> ShowRemainingLives(Engine::CancellationToken token);
    void CleanUp();
    void Complete();
    void EndLevel();
    void CompleteGame();
    void BackToMenu();
    Engine::Task<> BackToMenuAsync(Engine::TaskCompletionSource<bool> tcs, Engine::CancellationToken token);
    void QuitTutorial();

    VornGame& game_;
    std::optional<Engine::TaskCompletionSource<bool>> tcs_;  // completed when the day ends
    Engine::CancellationToken token_;
    Engine::Ref<EnemiesStarter> starter_;  // the starter EndLevel listens to
    Engine::InterfaceRef<Tutorial::ITutorial> tutorial_;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> gameCompletedEvent_;
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> gameCompleted2Event_;
};

}  // namespace Zundrel::Game
