/*
 * Holds a square's place, entry sides and checked flag, and turns each change of the flag into an
 * event. The square applies no board rules: it reports its sides and leaves the choice of
 * neighbours to its callers. Checking and both ways of unchecking share one flag but raise
 * separate events, while a pre-check raises its event and touches no state.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "game/puzzles/interface/IBoardSquare.h"

namespace Zundrel::Game::Puzzles::Board {

// One square of the target board; its shooting target checks it, the board numbers it when it starts.
class BoardSquare : public Engine::Component, public IBoardSquare {
public:
    Engine::Ref<Engine::SceneObject> squareTransformToInteract;
    // The sides are this square's own: a step from column 2 to column 3 concerns
    // accessibleFromLeft of the square in column 3. With the defaults, it can be entered from all
    // four.
    bool accessibleFromUp = true;
    bool accessibleFromDown = true;
    bool accessibleFromRight = true;
    bool accessibleFromLeft = true;

    int Row() const override { return row_; }
    void SetRow(int value) override { row_ = value; }
    int Column() const override { return column_; }
    void SetColumn(int value) override { column_ = value; }
    bool Checked() const override { return checked_; }
    bool AccessibleFromUp() const override { return accessibleFromUp; }
    bool AccessibleFromDown() const override { return accessibleFromDown; }
    bool AccessibleFromRight() const override { return accessibleFromRight; }
    bool AccessibleFromLeft() const override { return accessibleFromLeft; }
    // The square's own position when no place to interact was set.
    Engine::Vector3 SquarePositionToInteract() const override {
        const Engine::SceneObject* place = squareTransformToInteract.Get();
        return place != nullptr ? place->transform().position() : transform().position();
    }
    Engine::Event<>& OnCheck() override { return onCheck_; }
    Engine::Event<>& OnUncheck() override { return onUncheck_; }
    Engine::Event<>& OnEnemyUncheck() override { return onEnemyUncheck_; }
    Engine::Event<>& OnPreCheck() override { return onPreCheck_; }
    void Check() override {
        // Written before the event, so a listener that reads Checked() sees true. Nothing is
        // written after Invoke, so a listener that unchecks the square at once has the last word.
        checked_ = true;
        onCheck_.Invoke();
    }
    void Uncheck() override {
        checked_ = false;
        onUncheck_.Invoke();
    }
    // Does not raise OnUncheck, so a listener that must notice every clearing needs both events.
    void EnemyUncheck() override {
        checked_ = false;
        onEnemyUncheck_.Invoke();
    }
    void PreCheck() override { onPreCheck_.Invoke(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("squareTransformToInteract", &BoardSquare::squareTransformToInteract);
        f.Field("accessibleFromUp", &BoardSquare::accessibleFromUp);
        f.Field("accessibleFromDown", &BoardSquare::accessibleFromDown);
        f.Field("accessibleFromRight", &BoardSquare::accessibleFromRight);
        f.Field("accessibleFromLeft", &BoardSquare::accessibleFromLeft);
    }

private:
    bool checked_ = false;
    int row_ = 0;     // set by the board when it starts
    int column_ = 0;  // set by the board when it starts
    Engine::Event<> onCheck_;
    Engine::Event<> onUncheck_;
    Engine::Event<> onEnemyUncheck_;
    Engine::Event<> onPreCheck_;
};

}  // namespace Zundrel::Game::Puzzles::Board
