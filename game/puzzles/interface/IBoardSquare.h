#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Puzzles::Board {

// One square of a target board: its place on the board, the sides it can be entered from, and the
// check, uncheck and pre-check it announces. Rows count from the top, columns from the left.
class IBoardSquare {
public:
    virtual ~IBoardSquare() = default;

    virtual int Row() const = 0;
    virtual void SetRow(int value) = 0;
    virtual int Column() const = 0;
    virtual void SetColumn(int value) = 0;
    virtual bool Checked() const = 0;
    // Whether the square can be entered from the square above, below, right or left of it.
    virtual bool AccessibleFromUp() const = 0;
    virtual bool AccessibleFromDown() const = 0;
    virtual bool AccessibleFromRight() const = 0;
    virtual bool AccessibleFromLeft() const = 0;
    // Where a body stands to use the square.
    virtual Engine::Vector3 SquarePositionToInteract() const = 0;
    virtual Engine::Event<>& OnCheck() = 0;
    virtual Engine::Event<>& OnUncheck() = 0;
    virtual Engine::Event<>& OnEnemyUncheck() = 0;
    virtual Engine::Event<>& OnPreCheck() = 0;
    // Each raises its event on every call, also when the state does not change.
    virtual void Check() = 0;
    virtual void Uncheck() = 0;
    // Clears the square like Uncheck but announces it only to the enemy's listeners.
    virtual void EnemyUncheck() = 0;
    // Announces a coming check; the state stays.
    virtual void PreCheck() = 0;
};

}  // namespace Zundrel::Game::Puzzles::Board
