#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ISaveLoadService.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"

namespace Zundrel::Game {

// One route of the level with its asset; records and reads the best difficulty completed on it.
class RouteController final : public Engine::Component {
public:
    // Preference key of a route's best difficulty: this followed by the route index.
    static constexpr const char* kMaxDifficultyKey = "MaxDifficultyAchieved_";

    Engine::AssetRef<Vorn::Game::Configuration::RouteConfiguration> routeConfiguration;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeConfiguration", &RouteController::routeConfiguration);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RouteController::saveLoadService);
    }

    const Vorn::Game::Configuration::RouteConfiguration* RouteAsset() const {
        return routeConfiguration.get();
    }
    // Keeps the better of the recorded and the new difficulty, in the asset and in the store.
    void SetDifficultyAchieved(int difficulty);
    // -1 when the route was never completed.
    int GetDifficultyAchieved() const;
    // Takes the stored best difficulty into the asset, when one was ever stored.
    void LoadData();

    Zundrel::Data::ISaveLoadService* saveLoadService = nullptr;  // injected

private:
    Vorn::Game::Configuration::RouteConfiguration* MutableAsset() const;
};

// The chosen route and, per route, its best difficulty and medal.
class RouteManager final : public Engine::Component, public IRouteManager {
public:
    static constexpr const char* GHOST_MEDAL = "GhostMedal";
    static constexpr const char* BRONZE_MEDAL = "BronzeMedal";
    static constexpr const char* SILVER_MEDAL = "SilverMedal";
    static constexpr const char* GOLD_MEDAL = "GoldMedal";

    int currentRoute = 0;
    std::vector<Engine::Ref<RouteController>> routeControllerArray;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("currentRoute", &RouteManager::currentRoute);
        f.Field("routeControllerArray", &RouteManager::routeControllerArray);
    }

    void Start() override;

    int CurrentRoute() const override { return currentRoute; }
    void CurrentRoute(int value) override { currentRoute = value; }
    void SetMaxDifficultyAchieved(int index, int difficulty) override;
    void SetMaxDifficultyAchieved(const Vorn::Game::Configuration::IRouteConfiguration& routeAsset,
                                  int difficulty) override;
    int GetMaxDifficulty(int index) const override;
    int GetMaxDifficulty(const Vorn::Game::Configuration::IRouteConfiguration& routeAsset) const override;
    std::string GetMedalName(int index) const override;
    std::string GetMedalName(const Vorn::Game::Configuration::IRouteConfiguration& routeAsset) const override;
    bool IsThisCurrentRoute(
        const Vorn::Game::Configuration::IRouteConfiguration& routeConfiguration) const override;
    const Vorn::Game::Configuration::RouteConfiguration* GetCurrentRouteSC() const override;

private:
    // Fills the map once, loading the stored medals.
    void EnsureControllers() const;
    RouteController* ControllerOf(int index) const;

    mutable std::map<int, Engine::Ref<RouteController>> routeControllers_;
    mutable bool filled_ = false;
};

}  // namespace Zundrel::Game
