#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Hands a non-player character the destinations the level unlocks with checkable events. Its area gives
// the behaviour; a rest behaviour that keeps the character busy asks it for the next destination.
class NPCDestinationsManager : public Engine::Component {
public:
    // Achieves the events of the current destination entry, then hands the destination it holds afterwards
    // to the character's IDestinationSettable.
    virtual void GoToNextDestination() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
