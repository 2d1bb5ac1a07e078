#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/ItemDataAsset.h"

// Hands the route service to the route spawn conditions of the level's items when it is created.
class ItemConditionManager : public Zundrel::Engine::Component {
public:
    std::vector<Zundrel::Engine::AssetRef<Zundrel::Game::Items::Spawn::ItemSpawnCondition>>
        itemSpawnConditions;
    Zundrel::Game::IRouteManager* routeManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemSpawnConditions", &ItemConditionManager::itemSpawnConditions);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ItemConditionManager::routeManager);
    }

    void Awake() override;
};
