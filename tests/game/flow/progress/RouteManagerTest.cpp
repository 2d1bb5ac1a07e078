/*
 * Checks how the route manager records the best difficulty of a route, turns it into a medal name
 * and finds the current route. AddRoute builds a configuration asset, a controller pointing to it
 * and an entry in the manager's array, with one fake save store shared by the controllers. A known
 * route without a record reads -1, while 0 is a real result.
 */
#include "game/flow/progress/RouteManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "tests/game/flow/loop/LoopFakes.h"

namespace Zundrel::Game {
namespace {

using Vorn::Game::Configuration::RouteConfiguration;

class RouteManagerTest : public ::testing::Test {
protected:
    // Assets are kept in the order of the calls, so assets[1] is the second route added, whatever
    // its route index.
    RouteController& AddRoute(int index) {
        auto asset = std::make_shared<RouteConfiguration>();
        asset->routeIndex = index;
        assets.push_back(asset);
        auto& controller =
            world.CreateObject("Route" + std::to_string(index)).AddComponent<RouteController>();
        controller.routeConfiguration = asset;
        controller.saveLoadService = &saveLoad;
        manager.routeControllerArray.emplace_back(&controller);
        return controller;
    }

    Engine::CaptureSink log;
    Testing::FakeSaveLoad saveLoad;
    std::vector<std::shared_ptr<RouteConfiguration>> assets;
    Engine::World world;
    RouteManager& manager = world.CreateObject("Routes").AddComponent<RouteManager>();
};

TEST_F(RouteManagerTest, TheBestDifficultyIsKeptInTheAssetAndTheStoreAndNeverGoesDown) {
    AddRoute(0);
    // 2 is recorded, 1 is lower and changes nothing, and 3 raises it. The overloads by number and
    // by asset act on the same record.
    manager.SetMaxDifficultyAchieved(0, 2);
    manager.SetMaxDifficultyAchieved(0, 1);
    EXPECT_EQ(manager.GetMaxDifficulty(0), 2);
    EXPECT_EQ(saveLoad.LoadIntProperty("MaxDifficultyAchieved_0"), 2);
    manager.SetMaxDifficultyAchieved(*assets[0], 3);
    EXPECT_EQ(manager.GetMaxDifficulty(*assets[0]), 3);
    EXPECT_EQ(manager.GetMedalName(0), "GoldMedal");
}

TEST_F(RouteManagerTest, StoredMedalsAreLoadedAndARouteNeverCompletedKeepsNone) {
    saveLoad.SaveIntProperty("MaxDifficultyAchieved_1", 0);
    AddRoute(0);
    AddRoute(1);
    EXPECT_EQ(manager.GetMaxDifficulty(0), -1) << "a missing key is not the ghost medal";
    EXPECT_EQ(manager.GetMaxDifficulty(1), 0);
    EXPECT_EQ(manager.GetMedalName(1), "GhostMedal");
}

TEST_F(RouteManagerTest, MedalNamesFollowTheBestDifficulty) {
    // -1 gives GoldMedal just as 3 does, so the name alone cannot tell them apart;
    // GetMaxDifficulty can.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "GhostMedal"}, {1, "BronzeMedal"}, {2, "SilverMedal"}, {3, "GoldMedal"}, {-1, "GoldMedal"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        AddRoute(static_cast<int>(i));
        assets.back()->maxDifficultyAchieved = cases[i].first;
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(manager.GetMedalName(static_cast<int>(i)), cases[i].second)
            << "difficulty " << cases[i].first;
    }
}

TEST_F(RouteManagerTest, ARouteWithoutAControllerReadsZeroAndIgnoresRecords) {
    AddRoute(0);
    // No controller has index 5, so nothing reaches the store, and the read gives 0 instead of -1.
    manager.SetMaxDifficultyAchieved(5, 3);
    EXPECT_EQ(manager.GetMaxDifficulty(5), 0);
    EXPECT_FALSE(saveLoad.HasKey("MaxDifficultyAchieved_5"));
}

TEST_F(RouteManagerTest, TheCurrentRouteFindsItsConfigurationOrNone) {
    AddRoute(0);
    AddRoute(2);
    manager.CurrentRoute(2);
    EXPECT_EQ(manager.GetCurrentRouteSC(), assets[1].get());
    EXPECT_TRUE(manager.IsThisCurrentRoute(*assets[1]));
    // Array position 1 is filled, but no route has index 1, so the result is null and not the
    // earlier choice.
    manager.CurrentRoute(1);
    EXPECT_EQ(manager.GetCurrentRouteSC(), nullptr);
}

TEST_F(RouteManagerTest, TwoControllersOfOneRouteAreReportedAndTheFirstIsKept) {
    AddRoute(4);
    RouteController& twin = AddRoute(4);
    twin.RouteAsset();
    // Only the second asset gets 3, so reading -1 shows that the first controller answers. In the
    // message, 1 is the array position and 4 the route index.
    assets[1]->maxDifficultyAchieved = 3;
    EXPECT_EQ(manager.GetMaxDifficulty(4), -1);
    EXPECT_TRUE(log.Contains("field 'routeControllerArray[1]' repeats route index 4"));
}

}  // namespace
}  // namespace Zundrel::Game
