#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IEnemyProperties.h"

namespace Zundrel::Game::IA {

// An enemy's authored asset: its name and its stats for each difficulty mode.
class EnemyDataAsset final : public Engine::Asset, public IEnemyAsset {
public:
    std::string enemyName;
    std::vector<EnemyStatsByGameMode> stats;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyName", &EnemyDataAsset::enemyName);
        f.Field("stats", &EnemyDataAsset::stats);
    }

    const std::string& EnemyName() const override { return enemyName; }
    const std::vector<EnemyStatsByGameMode>& Stats() const override { return stats; }
};

}  // namespace Zundrel::Game::IA
