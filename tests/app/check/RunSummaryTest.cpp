/*
 * Covers two helpers of the runner: the summary that counts games, days and deaths from trace
 * records, and the search for the data folder starting at the executable's path. The summary is
 * never handed the records; it picks them up while it exists, so it has to be created before the
 * first one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/RunSummary.h"
#include "app/RunnerOptions.h"
#include "engine/trace/Trace.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;

TEST(RunSummaryTest, CountsGamesDaysAndDeathsAndSeesTheMenuAfterAGame) {
    RunSummary summary;
    Engine::Trace::Record("scene", "Menu", {{"action", "loaded"}, {"buildIndex", 1}});
    EXPECT_FALSE(summary.backAtMenuAfterGame) << "the menu before any game";
    Engine::Trace::Record("loop", "OnMainGameStart");
    for (int day = 0; day < 2; ++day) {
        Engine::Trace::Record("day", "start");
        Engine::Trace::Record("death", "player");
        Engine::Trace::Record("day", "end");
    }
    // Leaving the game scene is not enough to raise the flag; only the menu's load after it does.
    Engine::Trace::Record("scene", "Game", {{"action", "unloaded"}, {"buildIndex", 2}});
    EXPECT_FALSE(summary.backAtMenuAfterGame);
    Engine::Trace::Record("scene", "Menu", {{"action", "loaded"}, {"buildIndex", 1}});
    EXPECT_TRUE(summary.backAtMenuAfterGame);
    EXPECT_EQ(summary.Line(4200, "build/t.jsonl"),
              "zundrel: 4200 frames, 1 game, 2 days, 2 deaths; trace build/t.jsonl");
    // A new summary starts from zero despite the records made above. One is singular and zero
    // plural, and an empty trace path is printed as a hint.
    EXPECT_EQ(RunSummary().Line(1, ""),
              "zundrel: 1 frame, 0 games, 0 days, 0 deaths; trace none (--trace FILE)");
}

TEST(RunSummaryTest, TheDataFolderIsFoundFromTheExecutableNotFromWhereItWasBuilt) {
    std::random_device random;
    const fs::path root = fs::temp_directory_path() / ("zundrel-exe-" + std::to_string(random()));
    fs::create_directories(root / "project/data");
    fs::create_directories(root / "project/build/release/app");
    fs::create_directories(root / "installed/data");
    std::ofstream(root / "project/data/build.json") << "[]";
    std::ofstream(root / "installed/data/build.json") << "[]";
    // A data/ without a build list is not a data folder.
    fs::create_directories(root / "project/build/release/data");

    // The search climbs past app, release and build to project, passing over the data folder in
    // release.
    EXPECT_EQ(DataFolderNear(root / "project/build/release/app/zundrel"), root / "project/data");
    EXPECT_EQ(DataFolderNear(root / "installed/zundrel"), root / "installed/data");
    // With no data folder beside the executable, the answer falls back to the relative path.
    EXPECT_EQ(DataFolderNear(root / "zundrel"), fs::path("data"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace Zundrel::App
