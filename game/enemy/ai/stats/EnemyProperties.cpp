/*
 * Picks the stats an enemy fights with. A level provider on the same object decides alone, even
 * when it answers null; otherwise the asset's records are searched. The asset pointer is taken
 * once in Awake, so a dataAsset changed later is not seen here.
 */
#include "game/enemy/ai/stats/EnemyProperties.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/interface/IEnemyLevelProvider.h"

namespace Zundrel::Game::IA {

void EnemyProperties::Awake() {
    data_ = dataAsset.get();
}

IEnemyStats* EnemyProperties::CurrentStats() {
    if (auto* ladder = GetComponent<IEnemyLevelProvider>()) {
        return ladder->CurrentStats();
    }
    if (data_ == nullptr || settings == nullptr) {
        Engine::Log::Error(gameObject().name + ": EnemyProperties has no " +
                           (data_ == nullptr ? "dataAsset" : "settings") + " to take stats from");
        return nullptr;
    }
    const Zundrel::Data::DifficultyMode mode = settings->DifficultyMode();
    for (const EnemyStatsByGameMode& entry : data_->stats) {
        if (entry.difficultyMode == mode) {
            // A copy: the asset is shared by every enemy that names it.
            current_ = entry.stats;
            // Every successful search hands out this same address, so a later call overwrites the
            // record earlier callers still hold, with any changes made to it.
            return &current_;
        }
    }
    Engine::Log::Error(gameObject().name + ": enemy asset '" + data_->path +
                       "' has no stats for difficulty " + std::to_string(static_cast<int>(mode)));
    return nullptr;
}

}  // namespace Zundrel::Game::IA
