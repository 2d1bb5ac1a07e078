#pragma once

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Puzzles {

// The starting-room puzzles the player wakes up in between days.
class IFirstPuzzleManager {
public:
    virtual ~IFirstPuzzleManager() = default;

    // The current puzzle's spawn point and how the player begins there.
    virtual Engine::Transform* PlayerPuzzleTransform() const = 0;
    virtual bool PuzzlePlayerBeginStandingUp() const = 0;
    virtual bool PlayerIsVisible() const = 0;
    // Hides all puzzles and shows a random one other than the current.
    virtual void ShowRandomPuzzle() = 0;
    virtual void ShowNextPuzzle() = 0;
    // Hides all puzzles and shows the first one.
    virtual void ShowTutorialPuzzle() = 0;
    virtual void SetCurrentPuzzleShown() = 0;
};

// Keeps the solved parts of the starting-room puzzles solved on the next day.
class IFirstPuzzlesStateChecker {
public:
    virtual ~IFirstPuzzlesStateChecker() = default;
    virtual void CheckCompletedPuzles() = 0;
};

}  // namespace Zundrel::Game::Puzzles
