#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/puzzles/interface/BoardSquare.h"
#include "game/puzzles/interface/IBoard.h"

namespace Zundrel::Game::Puzzles::Board {

// One row of the board, left to right.
struct SquaresList {
    std::vector<Engine::Ref<BoardSquare>> Squares;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Squares", &SquaresList::Squares);
    }
};

// A grid of squares laid out in the level: it numbers them by row and column when it starts and passes on
// every check of any of them.
class Board : public Engine::Component, public IBoard {
public:
    std::vector<SquaresList> boardSquares;  // top to bottom

    void Start() override;
    void OnDestroy() override;

    Engine::Event<>& OnSquareChecked() override { return onSquareChecked_; }
    Engine::Event<>& OnReset() override { return onReset_; }
    std::vector<IBoardSquare*> GetAdjacentAccessibleSquares(const IBoardSquare& square) const override;
    void ResetBoard() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("boardSquares", &Board::boardSquares);
    }

private:
    struct Subscription {
        Engine::Ref<BoardSquare> square;
        Engine::EventHandle handle;
    };
    std::vector<Subscription> subscriptions_;
    Engine::Event<> onSquareChecked_;
    Engine::Event<> onReset_;
};

// Whether `to` can be entered from `from`, by the side of `to` that faces `from`.
bool CanEnter(const IBoardSquare& to, const IBoardSquare& from);
// Next to each other in a row or a column; a square is not next to itself, diagonals are not.
bool AreAdjacent(const IBoardSquare& a, const IBoardSquare& b);

}  // namespace Zundrel::Game::Puzzles::Board
