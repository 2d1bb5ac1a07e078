/*
 * Keeps a pool of set-ups and makes one of them current at a time; the questions about how the
 * player wakes are answered by the current one. The pool is filled through the virtual GetPuzzles,
 * so a derived manager changes only the source of the set-ups. Random draws shrink the pool, while
 * the next and tutorial calls pick by position and remove nothing. Each way of showing hides the
 * pool first and then goes through MakeCurrent.
 */
#include "game/puzzles/startingroom/FirstPuzzleManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Puzzles {

void FirstPuzzleManager::Awake() {
    puzzles_ = GetPuzzles();
    // The first set-up becomes current without being shown, so the wake-up questions have an
    // answer before any Show call.
    currentPuzzle_ = puzzles_.empty() ? nullptr : puzzles_.front().Get();
    if (puzzles_.empty()) {
        Engine::Log::Error("FirstPuzzleManager on '" + gameObject().name +
                           "': no starting-room puzzle to choose from; the player wakes at the spawn");
    }
}

Engine::Transform* FirstPuzzleManager::PlayerPuzzleTransform() const {
    IPuzzle* current = currentPuzzle_.Get();
    return current != nullptr ? current->PlayerPuzzleTransform() : nullptr;
}

bool FirstPuzzleManager::PuzzlePlayerBeginStandingUp() const {
    IPuzzle* current = currentPuzzle_.Get();
    // Without a current set-up the player begins standing up, whereas PlayerIsVisible falls back
    // to false.
    return current == nullptr || current->BeginStandingUp();
}

bool FirstPuzzleManager::PlayerIsVisible() const {
    IPuzzle* current = currentPuzzle_.Get();
    return current != nullptr && current->PlayerIsVisible();
}

void FirstPuzzleManager::ShowRandomPuzzle() {
    if (puzzles_.empty()) {
        return;
    }
    // Hiding must come before the removal below: the current set-up is still in the pool here, and
    // once erased HidePool would no longer reach it.
    HidePool();
    if (IPuzzle* current = currentPuzzle_.Get()) {
        auto it = std::find_if(puzzles_.begin(), puzzles_.end(),
                               [&](const Engine::InterfaceRef<IPuzzle>& p) { return p.Get() == current; });
        if (it != puzzles_.end()) {
            puzzles_.erase(it);
        }
    }
    // With A, B and C in the pool and A current, the first draw removes A and picks from B and C.
    // If B is picked, the next draw removes B and shows C; the one after removes C, finds the pool
    // empty and refills it with all three, C included.
    if (puzzles_.empty()) {
        puzzles_ = GetPuzzles();
    }
    if (puzzles_.empty()) {
        Engine::Log::Error("FirstPuzzleManager on '" + gameObject().name +
                           "': no starting-room puzzle to refill the pool with; none is shown");
        return;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(puzzles_.size()));
    MakeCurrent(puzzles_[static_cast<size_t>(index)].Get());
}

void FirstPuzzleManager::ShowNextPuzzle() {
    if (puzzles_.empty()) {
        return;
    }
    HidePool();
    // Checked before indexing, because random draws may have shrunk the pool since the last call.
    // With three set-ups the index runs 0, 1, 2 and then 0 again.
    if (nNextPuzzle_ >= static_cast<int>(puzzles_.size())) {
        nNextPuzzle_ = 0;
    }
    MakeCurrent(puzzles_[static_cast<size_t>(nNextPuzzle_)].Get());
    ++nNextPuzzle_;
}

void FirstPuzzleManager::ShowTutorialPuzzle() {
    if (puzzles_.empty()) {
        return;
    }
    HidePool();
    nNextPuzzle_ = 0;
    MakeCurrent(puzzles_.front().Get());
    // The next ShowNextPuzzle goes on with the second set-up; in a pool of one, index 1 wraps back
    // to 0.
    nNextPuzzle_ = 1;
}

void FirstPuzzleManager::SetCurrentPuzzleShown() {
    if (IPuzzle* current = currentPuzzle_.Get()) {
        current->SetPuzzleShown();
    }
}

PuzzleList FirstPuzzleManager::GetPuzzles() {
    PuzzleList list;
    for (IPuzzle* puzzle : gameObject().GetComponentsInChildren<IPuzzle>()) {
        list.emplace_back(puzzle);
    }
    return list;
}

void FirstPuzzleManager::HidePool() {
    for (const Engine::InterfaceRef<IPuzzle>& puzzle : puzzles_) {
        if (IPuzzle* p = puzzle.Get()) {
            p->HidePuzzle();
        }
    }
}

// A null set-up still replaces the current one, and the wake-up questions then give their
// defaults.
void FirstPuzzleManager::MakeCurrent(IPuzzle* puzzle) {
    currentPuzzle_ = puzzle;
    if (puzzle != nullptr) {
        puzzle->ShowPuzzle();
    }
}

PuzzleList FirstPuzzleManagerUsingProvider::GetPuzzles() {
    if (PuzzleListProvider* provider = puzzlesProvider.Get()) {
        return provider->GetPuzzles();
    }
    // The empty list returned below also makes Awake log its own error and turns the Show calls
    // into no-ops.
    Engine::Log::Error("FirstPuzzleManagerUsingProvider on '" + gameObject().name +
                       "': field 'puzzlesProvider' is not set; it has no puzzles");
    return {};
}

}  // namespace Zundrel::Game::Puzzles
