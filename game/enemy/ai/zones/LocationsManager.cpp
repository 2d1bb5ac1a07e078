/*
 * Finds the location of a position by testing it against each location's collider bounds in list
 * order, with SilentLocation as the answer when none contains it.
 */
#include "game/enemy/ai/zones/LocationsManager.h"

namespace Zundrel::Game::Scene {

Location LocationsManager::GetLocationFromPosition(Engine::Vector3 position) const {
    for (const LocationCollider& entry : locationsColliders) {
        for (const auto& ref : entry.Colliders) {
            const Engine::Collider* collider = ref.Get();
            // The first match wins, so where volumes overlap the order of the list decides. The
            // bounds are tested, not the collider's exact shape.
            if (collider != nullptr && collider->bounds().Contains(position)) {
                return entry.Location;
            }
        }
    }
    return Location::SilentLocation;
}

}  // namespace Zundrel::Game::Scene
