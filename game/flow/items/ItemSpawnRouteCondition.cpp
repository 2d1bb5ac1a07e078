/*
 * Decides whether an item may exist by comparing the current route's index with those of the
 * listed routes.
 */
#include "game/flow/items/ItemSpawnRouteCondition.h"

#include "engine/log/Log.h"

namespace Vorn::Game::Items::Spawn {

bool ItemSpawnRouteCondition::CheckCondition() const {
    // Tested before the manager, so an empty list gives false without logging an error.
    if (routes.empty()) {
        return false;
    }
    if (routeManager_ == nullptr) {
        Zundrel::Engine::Log::Error("ItemSpawnRouteCondition '" + path +
                                    "': no route manager was given; the item does not spawn");
        return false;
    }
    const int current = routeManager_->CurrentRoute();
    for (const auto& route : routes) {
        // Routes match by index, not by asset identity; unset entries are skipped.
        if (route != nullptr && route->RouteIndex() == current) {
            return true;
        }
    }
    return false;
}

}  // namespace Vorn::Game::Items::Spawn
