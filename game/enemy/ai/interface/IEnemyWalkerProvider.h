#pragma once

namespace Zundrel::Game::IA {

class IEnemyWalker;

// Lets trigger volumes on a body part find the walker of the enemy.
class IEnemyWalkerProvider {
public:
    virtual ~IEnemyWalkerProvider() = default;
    // Null when none is set.
    virtual IEnemyWalker* EnemyWalker() const = 0;
};

}  // namespace Zundrel::Game::IA
