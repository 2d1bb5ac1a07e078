#pragma once

#include <string>

namespace Vorn::Game::Configuration {
class IRouteConfiguration;
class RouteConfiguration;
}  // namespace Vorn::Game::Configuration

namespace Zundrel::Game {

// The chosen route and, per route, the best difficulty completed and its medal.
class IRouteManager {
public:
    virtual ~IRouteManager() = default;

    // The chosen route's index.
    virtual int CurrentRoute() const = 0;
    virtual void CurrentRoute(int value) = 0;
    // Records a completion of the route with the difficulty; nothing for a route without a controller.
    virtual void SetMaxDifficultyAchieved(int index, int difficulty) = 0;
    virtual void SetMaxDifficultyAchieved(const Vorn::Game::Configuration::IRouteConfiguration& routeAsset,
                                          int difficulty) = 0;
    // The best difficulty completed (-1: never); 0 for a route without a controller.
    virtual int GetMaxDifficulty(int index) const = 0;
    virtual int GetMaxDifficulty(const Vorn::Game::Configuration::IRouteConfiguration& routeAsset) const = 0;
    // The medal sprite name of GetMaxDifficulty.
    virtual std::string GetMedalName(int index) const = 0;
    virtual std::string GetMedalName(
        const Vorn::Game::Configuration::IRouteConfiguration& routeAsset) const = 0;
    virtual bool IsThisCurrentRoute(
        const Vorn::Game::Configuration::IRouteConfiguration& routeConfiguration) const = 0;
    // The configuration of the current route; null when none has it.
    virtual const Vorn::Game::Configuration::RouteConfiguration* GetCurrentRouteSC() const = 0;
};

}  // namespace Zundrel::Game
