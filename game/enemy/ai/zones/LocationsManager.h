#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/ILocationsManager.h"

namespace Zundrel::Game::Scene {

// The volumes that make up one location.
struct LocationCollider {
    Scene::Location Location = Scene::Location::Initial;
    std::vector<Engine::Ref<Engine::Collider>> Colliders;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("Location", &LocationCollider::Location);
        f.Field("Colliders", &LocationCollider::Colliders);
    }
};

// Tells which location a world position lies in; the noise service tags every noise with it.
class LocationsManager : public Engine::Component, public IA::ILocationsManager {
public:
    std::vector<LocationCollider> locationsColliders;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("locationsColliders", &LocationsManager::locationsColliders);
    }

    Location GetLocationFromPosition(Engine::Vector3 position) const override;
};

}  // namespace Zundrel::Game::Scene
