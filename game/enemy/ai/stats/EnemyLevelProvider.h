#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/EnemyStatsData.h"
#include "game/enemy/ai/interface/IEnemyLevelProvider.h"
#include "game/enemy/ai/interface/IGameLevelingData.h"

namespace Zundrel::Game::IA {

// A ladder of stats levels built from the leveling curves; it takes the place of the difficulty lookup of
// EnemyProperties. Each change of level pushes the new record to every IStatsUpdatable of the enemy.
class EnemyLevelProvider : public Engine::Component, public IEnemyLevelProvider {
public:
    int enemyLevelAmount = 102;
    IGameLevelingData* levelingData = nullptr;  // injected when bound

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyLevelAmount", &EnemyLevelProvider::enemyLevelAmount);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&EnemyLevelProvider::levelingData);
    }

    // Builds the ladder; without leveling data it logs and stays without one.
    void Awake() override;
    IEnemyStats* CurrentStats() override { return current_; }
    void LevelDown() override;
    void LevelReset() override;
    void LevelUp() override;
    void SetLevelValue(int levelToSet) override;
    int NumericalLevel() const { return numericalLevel_; }

private:
    void PushStats();

    int numericalLevel_ = 0;
    std::vector<EnemyStatsData> enemyStatsDataByLevels_;
    EnemyStatsData provisional_;
    IEnemyStats* current_ = nullptr;
};

}  // namespace Zundrel::Game::IA
