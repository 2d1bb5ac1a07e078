#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/interface/RouteConfiguration.h"

namespace Vorn::Game::Items::Spawn {

// Lets its item exist only on the listed routes.
class ItemSpawnRouteCondition final : public Zundrel::Game::Items::Spawn::ItemSpawnCondition {
public:
    std::vector<Zundrel::Engine::AssetRef<Configuration::RouteConfiguration>> routes;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routes", &ItemSpawnRouteCondition::routes);
    }

    // Given at run time; the condition is shared, so this is run-time state of the asset.
    void InitializeAsset(Zundrel::Game::IRouteManager* manager) const override { routeManager_ = manager; }
    Zundrel::Game::IRouteManager* RouteManager() const { return routeManager_; }

    // True when one of the routes is the current one; false for none, and false (with an error)
    // before a route manager was given.
    bool CheckCondition() const override;

private:
    mutable Zundrel::Game::IRouteManager* routeManager_ = nullptr;
};

}  // namespace Vorn::Game::Items::Spawn
