#pragma once

#include <string>
#include <vector>

#include "game/enemy/ai/interface/EnemyStatsData.h"

namespace Zundrel::Game::IA {

// An enemy's authored data: its name and one stats record per difficulty mode.
class IEnemyAsset {
public:
    virtual ~IEnemyAsset() = default;
    virtual const std::string& EnemyName() const = 0;
    virtual const std::vector<EnemyStatsByGameMode>& Stats() const = 0;
};

// Where an enemy's abilities take its stats at each start of a level.
class IEnemyProperties {
public:
    virtual ~IEnemyProperties() = default;
    virtual const IEnemyAsset* Data() const = 0;
    // Read anew at each call: the level ladder's record when the enemy has one, else the asset's record for
    // the current difficulty; null when the asset has none for it.
    virtual IEnemyStats* CurrentStats() = 0;
};

}  // namespace Zundrel::Game::IA
