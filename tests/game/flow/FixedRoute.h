/*
 * Gives tests a route service with nothing behind it but one number, which they can set through
 * the setter or the public field alike. All other answers are fixed, whatever the arguments.
 */
#pragma once

#include <string>

#include "game/flow/interface/IRouteManager.h"

namespace Zundrel::Game::Testing {

// A route service that answers its `route` and remembers no difficulties.
class FixedRoute final : public IRouteManager {
public:
    int route = 0;
    int CurrentRoute() const override { return route; }
    void CurrentRoute(int value) override { route = value; }
    // Achieved difficulties are dropped, so GetMaxDifficulty goes on answering -1 after a call.
    void SetMaxDifficultyAchieved(int, int) override {}
    void SetMaxDifficultyAchieved(const Vorn::Game::Configuration::IRouteConfiguration&, int) override {}
    int GetMaxDifficulty(int) const override { return -1; }
    int GetMaxDifficulty(const Vorn::Game::Configuration::IRouteConfiguration&) const override { return -1; }
    std::string GetMedalName(int) const override { return {}; }
    std::string GetMedalName(const Vorn::Game::Configuration::IRouteConfiguration&) const override {
        return {};
    }
    bool IsThisCurrentRoute(const Vorn::Game::Configuration::IRouteConfiguration&) const override {
        return false;
    }
    // Null even when a route number is set, so code tested with this class must cope without a
    // configuration.
    const Vorn::Game::Configuration::RouteConfiguration* GetCurrentRouteSC() const override {
        return nullptr;
    }
};

}  // namespace Zundrel::Game::Testing
