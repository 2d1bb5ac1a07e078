#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy {

// The State an enemy starts its day in and the transform it begins at; with useRandomWaypoint and zone limits,
// a waypoint of a walkable zone available as a start point, drawn anew at every read.
class EnemyInitialStatePosition : public Engine::Component, public IEnemyStatePosition {
public:
    Behaviour::State state = Behaviour::State::Patrol;
    Engine::Ref<Engine::SceneObject> beginInTransform;
    bool useRandomWaypoint = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("state", &EnemyInitialStatePosition::state);
        f.Field("beginInTransform", &EnemyInitialStatePosition::beginInTransform);
        f.Field("useRandomWaypoint", &EnemyInitialStatePosition::useRandomWaypoint);
    }

    Behaviour::State State() const override { return state; }
    void SetState(Behaviour::State value) override { state = value; }
    Engine::Transform* BeginInTransform() const override;
    void SetBeginInTransform(Engine::Transform* value) override;
};

}  // namespace Zundrel::Game::IA::Enemy
