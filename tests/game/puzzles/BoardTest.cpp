/*
 * Builds a 3x3 board in memory and checks which squares can be reached from which, how checks and
 * resets travel between squares and board, and what the reaction components on a square do. The
 * reactions are wired to the fixture's fakes, so their effects show up as achieved events, journal
 * lines and recorded calls. The last test runs one square through check, pre-check, enemy uncheck
 * and board reset in that order, and its expectations build on the steps before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ParticleEffect.h"
#include "game/interaction/interface/IPlayerTransporter.h"
#include "game/puzzles/board/Board.h"
#include "game/puzzles/board/BoardSquareReactions.h"
#include "tests/game/puzzles/PuzzleFixture.h"

namespace Zundrel::Game::Puzzles::Board {
namespace {

using Testing::Lines;

// Stands in for a cart. It moves nobody: an empty freedAt means that FreePlayer was not called,
// otherwise it holds the name of the place the player was left at.
class FakeTransporter final : public Engine::Component, public Environment::IPlayerTransporter {
public:
    bool carrying = false;
    std::string freedAt;
    bool TransportingPlayer() const override { return carrying; }
    void SetTransportingPlayer(bool value) override { carrying = value; }
    Engine::Task<> BeginTransport(Engine::Transform&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void FreePlayer(Engine::Transform& place) override {
        freedAt = place.Owner().name;
        carrying = false;
    }
};

class BoardTest : public ::testing::Test, protected Testing::PuzzleWorld {
protected:
    // A 3x3 board of squares named by row and column ("s12"); the walls block entry by these sides.
    BoardTest() {
        auto& board = Object("Board").AddComponent<Board>();
        for (int r = 0; r < 3; ++r) {
            SquaresList row;
            for (int c = 0; c < 3; ++c) {
                auto& square =
                    Object("s" + std::to_string(r) + std::to_string(c)).AddComponent<BoardSquare>();
                squares[r][c] = &square;
                row.Squares.push_back(&square);
            }
            board.boardSquares.push_back(row);
        }
        // Centre walled on its left; the top-right corner walled from below.
        squares[1][1]->accessibleFromLeft = false;
        // The flags guard the way into a square, not the way out: the centre cannot be entered
        // from s10, yet s10 can be reached from the centre.
        squares[0][2]->accessibleFromDown = false;
        // The local reference hides the member of the same name, hence the explicit this.
        this->board = &board;
        // The first frame runs only once the rows and walls are complete, so whatever the board
        // does in it sees the whole grid.
        Frames(1);
    }
    // Keeps the order of the list, so a comparison with the result also fixes the order of the
    // neighbours: above, left, right, below.
    std::string Names(const std::vector<IBoardSquare*>& list) const {
        std::string names;
        for (IBoardSquare* square : list) {
            names += (names.empty() ? "" : " ") + dynamic_cast<BoardSquare*>(square)->gameObject().name;
        }
        return names;
    }

    BoardSquare* squares[3][3] = {};
    Board* board = nullptr;
};

TEST_F(BoardTest, AdjacentAccessibleSquaresFollowTheWallsWithoutDiagonals) {
    struct Case {
        int row, column;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, "s01 s10 s12 s21"},  // the centre reaches all four sides
        {0, 0, "s01 s10"},          // a corner has two
        {1, 0, "s00 s20"},          // the centre refuses entry from its left
        {1, 2, "s11 s22"},  // the corner above refuses entry from below; the centre takes it from its right
        {0, 1, "s00 s02 s11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Names(board->GetAdjacentAccessibleSquares(*squares[c.row][c.column])), c.expected);
    }
    // The position comes from the place in boardSquares: second entry of the third row, counted
    // from zero.
    EXPECT_EQ(squares[2][1]->Row(), 2);
    EXPECT_EQ(squares[2][1]->Column(), 1);
}

TEST_F(BoardTest, EveryCheckIsPassedOnAndAResetUnchecksEverySquareOnce) {
    int checks = 0;
    int resets = 0;
    board->OnSquareChecked().Add([&] { ++checks; });
    board->OnReset().Add([&] { ++resets; });
    int unchecks = 0;
    for (auto& row : squares) {
        for (BoardSquare* square : row) {
            square->OnUncheck().Add([&] { ++unchecks; });
        }
    }
    squares[0][0]->Check();
    // Checking a square that is already checked is passed on again, which makes two.
    squares[0][0]->Check();
    EXPECT_EQ(checks, 2);
    // A pre-check alone must not leave the square checked.
    squares[2][2]->PreCheck();
    EXPECT_FALSE(squares[2][2]->Checked());
    board->ResetBoard();
    // The reset reaches all nine squares, although just one of them had been checked.
    EXPECT_EQ(unchecks, 9);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(squares[0][0]->Checked());
}

TEST_F(BoardTest, SquareReactionsFollowThePlayersOrTheEnemysUncheckAsTheyAreSet) {
    Engine::SceneObject& square = squares[0][0]->gameObject();
    // Two reactions of one type share the square and differ in justEnemyUncheck, so each kind of
    // uncheck must achieve its own event and leave the other alone.
    auto& playerEvent = square.AddComponent<AchieveCheckableEventOnCheckBoardSquare>();
    playerEvent.eventName = "PlayerCleared";
    playerEvent.checkableEventsProvider = &events;
    auto& enemyEvent = square.AddComponent<AchieveCheckableEventOnCheckBoardSquare>();
    enemyEvent.eventName = "EnemyCleared";
    enemyEvent.justEnemyUncheck = true;
    enemyEvent.checkableEventsProvider = &events;
    auto& lamps = square.AddComponent<ActiveObjectOnCheckBoardSquare>();
    Engine::SceneObject& red = Object("Red");
    Engine::SceneObject& green = Object("Green");
    lamps.objectsToActive = {&red, &green};
    auto& sparks = Object("Sparks").AddComponent<Engine::ParticleEffect>();
    sparks.playOnAwake = false;
    // Stopped by hand as well, so that playing later can only be due to the pre-check.
    sparks.Stop();
    square.AddComponent<PlayParticleSystemOnPreCheckBoardSquare>().ps = &sparks;
    auto& cutscene = square.AddComponent<PlayCutsceneOnUncheckSquare>();
    cutscene.cutsceneName = "Fall";
    cutscene.cutsceneManager = &cutscenes;
    cutscene.ctProvider = &tokens;
    Engine::SceneObject& carts = Object("Carts");
    auto& idle = Object("IdleCart", &carts).AddComponent<FakeTransporter>();
    auto& riding = Object("RidingCart", &carts).AddComponent<FakeTransporter>();
    // The cart with the player is switched off and the idle one is on: the release has to go by
    // who is carrying, and must find carts that are inactive.
    riding.gameObject().SetActive(false);
    riding.carrying = true;
    auto& release = square.AddComponent<FreePlayerFromTransportOnCheckBoardSquare>();
    release.transportsParent = &carts;
    release.transformWhereLeavePlayer = &Object("Platform");
    Frames(1);

    squares[0][0]->Check();
    // Exactly one of the two lamps is lit, whichever it is; the test does not depend on the
    // choice.
    EXPECT_NE(red.activeSelf(), green.activeSelf());
    squares[0][0]->PreCheck();
    EXPECT_TRUE(sparks.isPlaying());
    squares[0][0]->EnemyUncheck();
    EXPECT_TRUE(Achieved("EnemyCleared"));
    EXPECT_FALSE(Achieved("PlayerCleared"));
    EXPECT_NE(red.activeSelf(), green.activeSelf());
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(riding.freedAt, "");

    // The reset works as the player's uncheck, even right after the enemy's: both lamps go out,
    // the cutscene plays and the player is freed.
    board->ResetBoard();
    EXPECT_TRUE(Achieved("PlayerCleared"));
    EXPECT_FALSE(red.activeSelf());
    EXPECT_FALSE(green.activeSelf());
    ASSERT_EQ(journal.lines.size(), 1u);
    // Searched for within the line, because the line starts with the game time.
    EXPECT_NE(journal.lines[0].find("Play Fall 0 shown"), std::string::npos);
    EXPECT_EQ(riding.freedAt, "Platform");
    EXPECT_EQ(idle.freedAt, "");
    // No cart is carrying by now, so a further uncheck must not free anyone from the idle one.
    squares[0][0]->Uncheck();
    EXPECT_EQ(idle.freedAt, "");
}

}  // namespace
}  // namespace Zundrel::Game::Puzzles::Board
