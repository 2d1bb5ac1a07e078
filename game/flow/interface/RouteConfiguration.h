#pragma once

#include "engine/core/Fields.h"

namespace Vorn::Game::Configuration {

// A route of the level: its index and the best difficulty a game on it was completed with.
class IRouteConfiguration {
public:
    virtual ~IRouteConfiguration() = default;
    virtual int MaxDifficultyAchieved() const = 0;
    virtual void MaxDifficultyAchieved(int value) = 0;
    virtual int RouteIndex() const = 0;
};

// The route asset; the best difficulty lives in it for the run (-1: never completed).
class RouteConfiguration : public Zundrel::Engine::Asset, public IRouteConfiguration {
public:
    int routeIndex = 0;
    int maxDifficultyAchieved = -1;

    int MaxDifficultyAchieved() const override { return maxDifficultyAchieved; }
    void MaxDifficultyAchieved(int value) override { maxDifficultyAchieved = value; }
    int RouteIndex() const override { return routeIndex; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routeIndex", &RouteConfiguration::routeIndex);
        f.Field("maxDifficultyAchieved", &RouteConfiguration::maxDifficultyAchieved);
    }
};

}  // namespace Vorn::Game::Configuration
