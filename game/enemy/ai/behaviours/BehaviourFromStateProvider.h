#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/behaviours/EnemyBehaviour.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Which behaviour component of an enemy serves each State.
class BehaviourFromStateProvider : public Engine::Component {
public:
    struct StateBehaviour {
        Behaviour::State State = Behaviour::State::Patrol;
        Engine::Ref<Behaviour::EnemyBehaviour> EnemyBehaviour;

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("State", &StateBehaviour::State);
            f.Field("EnemyBehaviour", &StateBehaviour::EnemyBehaviour);
        }
    };

    std::vector<StateBehaviour> behavioursForStates;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("behavioursForStates", &BehaviourFromStateProvider::behavioursForStates);
    }

    // The behaviour of the first record for the state (null when that record names none, or none matches).
    EnemyBehaviour* GetEnemyBehaviour(State state) const;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
