/*
 * Declares the component that turns a list of permitted routes into a single yes or no. The list
 * comes in as a field and the route manager by injection; Start combines the two and hands the
 * answer to listeners of the event.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "game/enemy/ai/interface/IMapInstantTeleportConditionManager.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"

namespace Vorn::Code::Managers {

// Tells, once at the start, whether the chosen route allows instant map teleports.
class MapInstantTeleportConditionManager : public IMapInstantTeleportConditionManager {
public:
    // An empty list permits no route.
    std::vector<Zundrel::Engine::AssetRef<Vorn::Game::Configuration::RouteConfiguration>> permitiveRouteList;
    Zundrel::Game::IRouteManager* routeManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("permitiveRouteList", &MapInstantTeleportConditionManager::permitiveRouteList);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MapInstantTeleportConditionManager::routeManager);
    }

    // The answer is not stored, so a listener has to be added before Start runs or it misses it.
    Zundrel::Engine::Event<bool>& OnPermitiveRouteChoosed() override { return onPermitiveRouteChoosed_; }

    void Start() override;

private:
    // Refers to the manager's route without owning it; stays null when there is no manager.
    const Vorn::Game::Configuration::RouteConfiguration* currentRoute_ = nullptr;
    Zundrel::Engine::Event<bool> onPermitiveRouteChoosed_;
};

}  // namespace Vorn::Code::Managers
