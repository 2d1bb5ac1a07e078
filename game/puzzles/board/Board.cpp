/*
 * Numbers the squares of a board, answers which neighbours can be entered from a given square, and
 * merges the squares' check events into one event of the board. Start has to run first, because
 * adjacency and entry are judged purely by the row and column numbers it hands out. The
 * subscriptions made there are kept so that OnDestroy can undo them.
 */
#include "game/puzzles/board/Board.h"

#include <cstdlib>

namespace Zundrel::Game::Puzzles::Board {

// From (1,1), square (1,2) gives rows 0 and columns 1 and is adjacent; (2,2) gives 1 and 1, so
// neither difference is zero and it is refused.
bool AreAdjacent(const IBoardSquare& a, const IBoardSquare& b) {
    const int rows = std::abs(a.Row() - b.Row());
    const int columns = std::abs(a.Column() - b.Column());
    if (rows == 0 && columns == 0) {
        return false;
    }
    return (columns == 0 && rows <= 1) || (rows == 0 && columns <= 1);
}

// Rows grow downwards, so a smaller row lies above. Going from (2,1) to (1,1) enters the target
// through its lower side and needs AccessibleFromDown. Distance is not tested here; callers pair
// this with AreAdjacent.
bool CanEnter(const IBoardSquare& to, const IBoardSquare& from) {
    return (to.Row() < from.Row() && to.AccessibleFromDown()) ||
           (from.Row() < to.Row() && to.AccessibleFromUp()) ||
           (to.Column() < from.Column() && to.AccessibleFromRight()) ||
           (from.Column() < to.Column() && to.AccessibleFromLeft());
}

void Board::Start() {
    for (size_t r = 0; r < boardSquares.size(); ++r) {
        const std::vector<Engine::Ref<BoardSquare>>& row = boardSquares[r].Squares;
        for (size_t c = 0; c < row.size(); ++c) {
            BoardSquare* square = row[c].Get();
            // An empty entry still uses up its column: in a row of square, gap, square the last
            // one gets column 2.
            if (square == nullptr) {
                continue;
            }
            square->SetRow(static_cast<int>(r));
            square->SetColumn(static_cast<int>(c));
            subscriptions_.push_back({square, square->OnCheck().Add([this] { onSquareChecked_.Invoke(); })});
        }
    }
}

void Board::OnDestroy() {
    // The handlers capture this board, so they must be gone before it is; squares that no longer
    // resolve are passed over.
    for (const Subscription& subscription : subscriptions_) {
        if (BoardSquare* square = subscription.square.Get()) {
            square->OnCheck().Remove(subscription.handle);
        }
    }
    subscriptions_.clear();
}

std::vector<IBoardSquare*> Board::GetAdjacentAccessibleSquares(const IBoardSquare& square) const {
    std::vector<IBoardSquare*> result;
    for (const SquaresList& row : boardSquares) {
        for (const Engine::Ref<BoardSquare>& entry : row.Squares) {
            BoardSquare* other = entry.Get();
            if (other != nullptr && AreAdjacent(square, *other) && CanEnter(*other, square)) {
                result.push_back(other);
            }
        }
    }
    return result;
}

void Board::ResetBoard() {
    for (const SquaresList& row : boardSquares) {
        for (const Engine::Ref<BoardSquare>& entry : row.Squares) {
            if (BoardSquare* square = entry.Get()) {
                square->Uncheck();
            }
        }
    }
    // Raised after the loop, so listeners find that every square has already been told to uncheck.
    onReset_.Invoke();
}

}  // namespace Zundrel::Game::Puzzles::Board
