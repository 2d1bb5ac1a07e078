#pragma once

#include <vector>

#include "engine/events/Event.h"

namespace Zundrel::Game::Puzzles::Board {

class IBoardSquare;

// A grid of squares: which neighbours can be reached from a square, one announcement per check of any
// square, and the reset of every square.
class IBoard {
public:
    virtual ~IBoard() = default;

    virtual Engine::Event<>& OnSquareChecked() = 0;
    virtual Engine::Event<>& OnReset() = 0;
    // The squares next to `square` (no diagonals) that can be entered from it, in row-major order.
    virtual std::vector<IBoardSquare*> GetAdjacentAccessibleSquares(const IBoardSquare& square) const = 0;
    // Unchecks every square, row by row, then raises OnReset once.
    virtual void ResetBoard() = 0;
};

}  // namespace Zundrel::Game::Puzzles::Board
