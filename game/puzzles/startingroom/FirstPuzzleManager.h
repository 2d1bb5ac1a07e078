#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/puzzles/interface/IDayStartPuzzleManager.h"
#include "game/puzzles/interface/IPuzzle.h"
#include "game/puzzles/startingroom/PuzzleListProvider.h"

namespace Zundrel::Game::Puzzles {

using PuzzleList = std::vector<Engine::InterfaceRef<IPuzzle>>;

// Holds the level's starting-room set-ups and chooses one for every new day: at random without repeats,
// or the first one for the tutorial. The first set-up is current from creation.
class FirstPuzzleManager : public Engine::Component, public IDayStartPuzzleManager {
public:
    // Builds the pool.
    void Awake() override;

    Engine::Transform* PlayerPuzzleTransform() const override;
    bool PuzzlePlayerBeginStandingUp() const override;
    bool PlayerIsVisible() const override;
    // Hides the pool, takes the current set-up out of it (refilling an emptied pool) and shows one drawn
    // from what is left.
    void ShowRandomPuzzle() override;
    // Hides the pool and shows the next set-up of it, cyclically.
    void ShowNextPuzzle() override;
    // Hides the pool and shows its first set-up.
    void ShowTutorialPuzzle() override;
    void SetCurrentPuzzleShown() override;

    // The set-ups to choose from: every IPuzzle on this object and its active descendants, in hierarchy
    // order.
    virtual PuzzleList GetPuzzles();

    // The pool still to draw from.
    const PuzzleList& Puzzles() const { return puzzles_; }
    IPuzzle* CurrentPuzzle() const { return currentPuzzle_.Get(); }

private:
    void HidePool();
    void MakeCurrent(IPuzzle* puzzle);

    PuzzleList puzzles_;  // the pool; the current set-up stays in it until a draw
    Engine::InterfaceRef<IPuzzle> currentPuzzle_;
    int nNextPuzzle_ = 0;  // the next set-up ShowNextPuzzle shows
};

// The manager whose set-ups come from a list provider, read at creation and at each refill.
class FirstPuzzleManagerUsingProvider : public FirstPuzzleManager {
public:
    Engine::Ref<PuzzleListProvider> puzzlesProvider;

    PuzzleList GetPuzzles() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzzlesProvider", &FirstPuzzleManagerUsingProvider::puzzlesProvider);
    }
};

}  // namespace Zundrel::Game::Puzzles
