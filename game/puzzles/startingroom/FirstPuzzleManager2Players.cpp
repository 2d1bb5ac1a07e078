/*
 * Walks two separate lists of set-ups, one for each character, with one counter per list. The
 * swapper's current ID selects both the list and the counter, so switching characters leaves the
 * other one's progress alone. The checks in ShowNextPuzzle come before anything is hidden, so a
 * refused call leaves the room as it was. The tutorial set-up stands apart from both counters.
 */
#include "game/puzzles/startingroom/FirstPuzzleManager2Players.h"

#include <string>

#include "engine/log/Log.h"

namespace Zundrel::Game::Puzzles {

Engine::Transform* FirstPuzzleManager2Players::PlayerPuzzleTransform() const {
    IPuzzle* current = currentPuzzle_.Get();
    return current != nullptr ? current->PlayerPuzzleTransform() : nullptr;
}

bool FirstPuzzleManager2Players::PuzzlePlayerBeginStandingUp() const {
    IPuzzle* current = currentPuzzle_.Get();
    return current == nullptr || current->BeginStandingUp();
}

bool FirstPuzzleManager2Players::PlayerIsVisible() const {
    IPuzzle* current = currentPuzzle_.Get();
    return current != nullptr && current->PlayerIsVisible();
}

void FirstPuzzleManager2Players::ShowNextPuzzle() {
    if (playerPuzzles.empty()) {
        return;
    }
    const PlayerSwapper* swapper = playerSwapper.Get();
    if (swapper == nullptr) {
        Engine::Log::Error("FirstPuzzleManager2Players on '" + gameObject().name +
                           "': field 'playerSwapper' is not set; no puzzle is shown");
        return;
    }
    const int playerID = swapper->CurrentPlayerID();
    // Only IDs 0 and 1 have a counter; with any other ID the call ends here without a log entry.
    if (playerID != 0 && playerID != 1) {
        return;
    }
    // Bound by reference, so the increment at the end advances the chosen character's own counter.
    int& counter = playerID == 0 ? nNextPuzzleP0_ : nNextPuzzleP1_;
    // The ID is also the index into the list of lists. With a single element and ID 1, the size
    // test stops the condition before it indexes. A list of three set-ups serves counters 0, 1 and
    // 2; a fourth call finds 3 and is refused.
    const size_t element = static_cast<size_t>(playerID);
    // A used-up list keeps the current puzzle rather than wrapping round or showing nothing.
    if (element >= playerPuzzles.size() ||
        counter >= static_cast<int>(playerPuzzles[element].FirstPuzzles.size())) {
        Engine::Log::Error("FirstPuzzleManager2Players on '" + gameObject().name + "': character " +
                           std::to_string(playerID) +
                           " has no puzzle left in 'playerPuzzles'; the current one stays");
        return;
    }
    HideAll();
    Show(playerPuzzles[element].FirstPuzzles[static_cast<size_t>(counter)].Get());
    // Advances even when the entry was empty and nothing could be shown, so an empty entry uses up
    // one call.
    ++counter;
}

void FirstPuzzleManager2Players::ShowTutorialPuzzle() {
    if (playerPuzzles.empty()) {
        return;
    }
    // The counters are left alone, so a character's next ShowNextPuzzle continues from where its
    // list stood.
    HideAll();
    Show(tutorialFirstPuzzle.Get());
}

void FirstPuzzleManager2Players::SetCurrentPuzzleShown() {
    if (IPuzzle* current = currentPuzzle_.Get()) {
        current->SetPuzzleShown();
    }
}

void FirstPuzzleManager2Players::HideAll() {
    for (const PlayerFirstPuzzles& player : playerPuzzles) {
        for (const Engine::Ref<FirstPuzzle>& puzzle : player.FirstPuzzles) {
            if (FirstPuzzle* p = puzzle.Get()) {
                p->HidePuzzle();
            }
        }
    }
}

void FirstPuzzleManager2Players::Show(FirstPuzzle* puzzle) {
    currentPuzzle_ = static_cast<IPuzzle*>(puzzle);
    if (puzzle != nullptr) {
        puzzle->ShowPuzzle();
    }
}

}  // namespace Zundrel::Game::Puzzles
