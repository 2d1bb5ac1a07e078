#pragma once

namespace Zundrel::Game::IA {

class IEnemyStats;

// A ladder of stats levels that takes the place of the difficulty lookup.
class IEnemyLevelProvider {
public:
    virtual ~IEnemyLevelProvider() = default;
    virtual IEnemyStats* CurrentStats() = 0;
    virtual void LevelDown() = 0;
    virtual void LevelReset() = 0;
    virtual void LevelUp() = 0;
    virtual void SetLevelValue(int levelToSet) = 0;
};

}  // namespace Zundrel::Game::IA
