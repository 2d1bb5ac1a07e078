#pragma once

namespace Zundrel::Game::IA {

class IEnemyStats;

// A component of an enemy that takes new stats when the enemy's level changes.
class IStatsUpdatable {
public:
    virtual ~IStatsUpdatable() = default;
    virtual void UpdateStats(IEnemyStats& stats) = 0;
};

}  // namespace Zundrel::Game::IA
