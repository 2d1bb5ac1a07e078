/*
 * Builds one stats record per level from the leveling data and keeps current_ on the record in
 * force. Awake has to run first, since the level methods return at once while the ladder is empty.
 * Each of them otherwise moves numericalLevel_, points current_ at a record and calls PushStats.
 * Because current_ points into the vector, the vector must not grow or be reordered once Awake is
 * done.
 */
#include "game/enemy/ai/stats/EnemyLevelProvider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IStatsUpdatable.h"

namespace Zundrel::Game::IA {

namespace {

EnemyStatsData RecordAt(const IGameLevelingData& data, int level) {
    EnemyStatsData record;
    const float at = static_cast<float>(level);
    record.speed = data.EnemyWalkSpeed(at);
    record.runSpeed = data.EnemyRunSpeed(at);
    record.hearNoiseDistance = data.EnemyHearDistance(at);
    record.seeAngle = data.EnemySeeAngle(at);
    record.difficultyLevel = at;
    return record;
}

}  // namespace

void EnemyLevelProvider::Awake() {
    if (levelingData == nullptr) {
        Engine::Log::Error(gameObject().name +
                           ": EnemyLevelProvider needs the leveling data; no ladder is built");
        return;
    }
    // A level 0 record kept outside the ladder, so CurrentStats has something to return when
    // enemyLevelAmount is 0 or less.
    provisional_ = RecordAt(*levelingData, 0);
    current_ = &provisional_;
    // The max keeps a negative amount from turning into a huge size_t.
    enemyStatsDataByLevels_.reserve(static_cast<size_t>(std::max(enemyLevelAmount, 0)));
    for (int i = 0; i < enemyLevelAmount; ++i) {
        enemyStatsDataByLevels_.push_back(RecordAt(*levelingData, i));
    }
    numericalLevel_ = 0;
    if (!enemyStatsDataByLevels_.empty()) {
        current_ = &enemyStatsDataByLevels_.front();
    }
}

void EnemyLevelProvider::LevelUp() {
    if (enemyStatsDataByLevels_.empty()) {
        return;
    }
    // With 102 records the top index is 101; a LevelUp there stays at 101 and still pushes the
    // stats.
    numericalLevel_ = std::min(numericalLevel_ + 1, static_cast<int>(enemyStatsDataByLevels_.size()) - 1);
    current_ = &enemyStatsDataByLevels_[static_cast<size_t>(numericalLevel_)];
    PushStats();
}

void EnemyLevelProvider::LevelDown() {
    if (enemyStatsDataByLevels_.empty()) {
        return;
    }
    // A level set beyond the ladder comes down to its last record.
    numericalLevel_ =
        std::clamp(numericalLevel_ - 1, 0, static_cast<int>(enemyStatsDataByLevels_.size()) - 1);
    current_ = &enemyStatsDataByLevels_[static_cast<size_t>(numericalLevel_)];
    PushStats();
}

void EnemyLevelProvider::LevelReset() {
    if (enemyStatsDataByLevels_.empty()) {
        return;
    }
    numericalLevel_ = 0;
    current_ = &enemyStatsDataByLevels_.front();
    PushStats();
}

void EnemyLevelProvider::SetLevelValue(int levelToSet) {
    if (enemyStatsDataByLevels_.empty()) {
        return;
    }
    numericalLevel_ = levelToSet;
    // Records ascend by difficultyLevel, so the last one not above the asked level wins and the
    // loop can stop at the first higher one. With 102 records, level 150 selects record 101 while
    // numericalLevel_ holds 150.
    for (EnemyStatsData& record : enemyStatsDataByLevels_) {
        if (record.difficultyLevel > static_cast<float>(levelToSet)) {
            break;
        }
        current_ = &record;
    }
    PushStats();
}

void EnemyLevelProvider::PushStats() {
    if (current_ == nullptr) {
        return;
    }
    for (IStatsUpdatable* updatable : gameObject().GetComponents<IStatsUpdatable>()) {
        updatable->UpdateStats(*current_);
    }
}

}  // namespace Zundrel::Game::IA
