#pragma once

namespace Zundrel::Game::IA {

// A door's trigger that knows whether an enemy is crossing it. Declared for the game loop; its area adds
// the operations.
class IEnemyDoorTrigger {
public:
    virtual ~IEnemyDoorTrigger() = default;
    // Forgets any enemy across the door; called at the start of every day.
    virtual void Init() = 0;
};

}  // namespace Zundrel::Game::IA
