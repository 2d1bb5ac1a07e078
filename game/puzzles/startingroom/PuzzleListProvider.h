#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/puzzles/interface/IPuzzle.h"

namespace Zundrel::Game::Puzzles {

class FirstPuzzle;

// A list of starting-room set-ups that the level can replace while it is played.
class PuzzleListProvider : public Engine::Component {
public:
    std::vector<Engine::Ref<FirstPuzzle>> firstPuzzles;

    // A new list of the set-ups, in order; set-ups that are gone are left out.
    std::vector<Engine::InterfaceRef<IPuzzle>> GetPuzzles() const;
    void SetPuzzles(const std::vector<Engine::Ref<FirstPuzzle>>& puzzles) { firstPuzzles = puzzles; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("firstPuzzles", &PuzzleListProvider::firstPuzzles);
    }
};

// An interaction that gives a list provider its own list of set-ups; a manager reading that provider
// takes them at its next refill.
class SetPuzzlesProviderOnInteract : public Engine::Component, public Interaction::IOnInteract {
public:
    Engine::Ref<PuzzleListProvider> puzzleListProvider;
    std::vector<Engine::Ref<FirstPuzzle>> firstPuzzles;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("puzzleListProvider", &SetPuzzlesProviderOnInteract::puzzleListProvider);
        f.Field("firstPuzzles", &SetPuzzlesProviderOnInteract::firstPuzzles);
    }
};

}  // namespace Zundrel::Game::Puzzles
