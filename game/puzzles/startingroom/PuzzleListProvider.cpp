/*
 * Turns a replaceable list of set-ups into interface references, and lets an interaction overwrite
 * that list.
 */
#include "game/puzzles/startingroom/PuzzleListProvider.h"

#include "engine/async/TaskCompletionSource.h"
#include "game/puzzles/startingroom/FirstPuzzle.h"

namespace Zundrel::Game::Puzzles {

std::vector<Engine::InterfaceRef<IPuzzle>> PuzzleListProvider::GetPuzzles() const {
    std::vector<Engine::InterfaceRef<IPuzzle>> list;
    for (const Engine::Ref<FirstPuzzle>& puzzle : firstPuzzles) {
        if (FirstPuzzle* p = puzzle.Get()) {
            // Built anew on each call, so a pool taken earlier does not change when the list is
            // replaced.
            list.emplace_back(static_cast<IPuzzle*>(p));
        }
    }
    return list;
}

Engine::Task<> SetPuzzlesProviderOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (PuzzleListProvider* provider = puzzleListProvider.Get()) {
        provider->SetPuzzles(firstPuzzles);
    }
    // The replacement is finished by now, so there is nothing to wait for and the token goes
    // unused.
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Puzzles
