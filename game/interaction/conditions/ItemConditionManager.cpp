/*
 * Awake passes routeManager to each non-null condition asset, so injection must come first.
 */
#include "game/interaction/conditions/ItemConditionManager.h"

void ItemConditionManager::Awake() {
    for (const auto& condition : itemSpawnConditions) {
        if (condition != nullptr) {
            condition->InitializeAsset(routeManager);
        }
    }
}
