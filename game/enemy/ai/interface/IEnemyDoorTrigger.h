#pragma once

namespace Zundrel::Game::Interaction {
class IOpenClose;
}
namespace Zundrel::Game::IA::Enemy::Interaction {
class IInteractableByEnemy;
}

namespace Zundrel::Game::IA {

// The trigger volume of a doorway: it counts the enemies standing in it, so that an enemy leaving it
// does not close the door on another one.
class IEnemyDoorTrigger {
public:
    virtual ~IEnemyDoorTrigger() = default;
    // Forgets any enemy across the door; called at the start of every day.
    virtual void Init() = 0;
    virtual Game::Interaction::IOpenClose* Door() const = 0;
    // What an enemy operates to close the door.
    virtual Enemy::Interaction::IInteractableByEnemy* Interactable() const = 0;
    virtual bool IsSomeoneCrossing() const = 0;
};

}  // namespace Zundrel::Game::IA
