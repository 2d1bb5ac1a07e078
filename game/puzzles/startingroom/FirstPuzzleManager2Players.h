#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/puzzles/interface/IFirstPuzzleManager.h"
#include "game/puzzles/interface/IPuzzle.h"
#include "game/puzzles/interface/PlayerSwapper.h"
#include "game/puzzles/startingroom/FirstPuzzle.h"

namespace Zundrel::Game::Puzzles {

// The set-ups one character wakes up in, in the order of its days.
struct PlayerFirstPuzzles {
    int PlayerID = 0;
    std::vector<Engine::Ref<FirstPuzzle>> FirstPuzzles;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("PlayerID", &PlayerFirstPuzzles::PlayerID);
        f.Field("FirstPuzzles", &PlayerFirstPuzzles::FirstPuzzles);
    }
};

// The starting-room manager of a two-character level: each character walks its own list of set-ups, one
// per call, by the character the swapper controls. The level drives it; the game loop does not.
class FirstPuzzleManager2Players : public Engine::Component, public IFirstPuzzleManager {
public:
    Engine::Ref<PlayerSwapper> playerSwapper;
    Engine::Ref<FirstPuzzle> tutorialFirstPuzzle;
    // Element 0 serves character 0 and element 1 character 1, whatever their PlayerID says.
    std::vector<PlayerFirstPuzzles> playerPuzzles;

    Engine::Transform* PlayerPuzzleTransform() const override;
    bool PuzzlePlayerBeginStandingUp() const override;
    bool PlayerIsVisible() const override;
    // Does nothing: the two characters' set-ups come in order.
    void ShowRandomPuzzle() override {}
    // Hides every set-up and shows the controlled character's next one; a list already used up is
    // logged and the current set-up stays.
    void ShowNextPuzzle() override;
    void ShowTutorialPuzzle() override;
    void SetCurrentPuzzleShown() override;

    IPuzzle* CurrentPuzzle() const { return currentPuzzle_.Get(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerSwapper", &FirstPuzzleManager2Players::playerSwapper);
        f.Field("tutorialFirstPuzzle", &FirstPuzzleManager2Players::tutorialFirstPuzzle);
        f.Field("playerPuzzles", &FirstPuzzleManager2Players::playerPuzzles);
    }

private:
    void HideAll();
    void Show(FirstPuzzle* puzzle);

    Engine::InterfaceRef<IPuzzle> currentPuzzle_;
    int nNextPuzzleP0_ = 0;
    int nNextPuzzleP1_ = 0;
};

}  // namespace Zundrel::Game::Puzzles
