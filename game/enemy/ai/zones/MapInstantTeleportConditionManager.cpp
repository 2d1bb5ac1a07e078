/*
 * Compares the current route with the permitted ones when the component starts and sends the
 * result out as an event.
 */
#include "game/enemy/ai/zones/MapInstantTeleportConditionManager.h"

#include <algorithm>

namespace Vorn::Code::Managers {

void MapInstantTeleportConditionManager::Start() {
    currentRoute_ = routeManager != nullptr ? routeManager->GetCurrentRouteSC() : nullptr;
    const bool permitted =
        std::any_of(permitiveRouteList.begin(), permitiveRouteList.end(),
                    [this](const auto& route) { return route != nullptr && route.get() == currentRoute_; });
    // Also raised when the answer is false.
    onPermitiveRouteChoosed_.Invoke(permitted);
}

}  // namespace Vorn::Code::Managers
