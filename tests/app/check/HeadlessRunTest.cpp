/*
 * Plays the demo input headless through the program's main entry and checks the run from its
 * trace. The trace is read into memory first, then searched for the order of scenes, for the order
 * of day, death, lives and loop events, and for the rounding of times and positions. The closing
 * trace line supplies the frame count that the printed summary must repeat, so the expected text
 * does not depend on how long the game takes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;

// Without --frames the demo plays one game and stops back at the menu, which would start the next by itself.
TEST(HeadlessRunTest, WithoutAFrameCountTheDemoEndsAtTheMenuAfterOneGameWithItsSummary) {
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("zundrel-headless-" + std::to_string(random()));
    fs::create_directories(folder);
    const fs::path trace = folder / "trace.jsonl";
    std::ostringstream out;
    std::ostringstream err;
    const int code =
        Main({"--headless", "--input", (Zundrel::Testing::SourceDir() / "data/input/Demo.input").string(),
              "--trace", trace.string(), "--user-data", (folder / "user").string()},
             out, err);
    EXPECT_EQ(code, 0) << err.str();

    std::vector<nlohmann::json> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    // Everything needed is in memory by now, and removing the folder before the first fatal
    // assertion means that a failed one leaves no files behind.
    fs::remove_all(folder);
    ASSERT_GE(lines.size(), 2u);
    std::vector<std::string> scenes;
    for (const nlohmann::json& line : lines) {
        if (line["kind"] == "scene" && line["values"]["action"] == "loaded") {
            scenes.push_back(line["name"]);
        }
    }
    // The list ends at the second Menu; a run that went on would add another Game.
    EXPECT_EQ(scenes, (std::vector<std::string>{"Launcher", "Menu", "Game", "Menu"}));

    // Days, lives and deaths are trace kinds of their own; times and positions come rounded.
    std::vector<std::string> road;
    // Tells whether a value is a whole multiple of the unit, allowing a thousandth of the unit for
    // binary fractions. With a unit of 0.001, 1.234 passes, while 1.2345 lies about 0.0005 from
    // the nearest multiple and fails against a tolerance of 0.000001.
    const auto rounded = [](double value, double unit) {
        return std::fabs(std::round(value / unit) * unit - value) < unit * 1e-3;
    };
    for (const nlohmann::json& line : lines) {
        EXPECT_TRUE(rounded(line["time"].get<double>(), 1e-6)) << line.dump();
        const std::string kind = line["kind"];
        if (kind == "day" || kind == "death") {
            // Gives entries such as "day start 3": kind, name and the lives at that moment.
            road.push_back(kind + " " + line["name"].get<std::string>() + " " +
                           line["values"]["lives"].dump());
        } else if (kind == "lives") {
            road.push_back("lives " + line["values"]["lives"].dump());
        } else if (kind == "loop" && (line["name"] == "OnStartGame" || line["name"] == "OnGameOver")) {
            road.push_back(line["name"]);
        }
        if (line["values"].contains("position")) {
            for (const nlohmann::json& metres : line["values"]["position"]) {
                EXPECT_TRUE(rounded(metres.get<double>(), 1e-3)) << line.dump();
            }
        }
    }
    // The order within a day matters: the life is taken first, so the death and the day's end both
    // carry the lowered count. Three lives give three days, and the game is over only after the
    // day that ends with 0.
    EXPECT_EQ(road, (std::vector<std::string>{"lives 3", "OnStartGame", "day start 3", "lives 2",
                                              "death player 2", "day end 2", "day start 2", "lives 1",
                                              "death player 1", "day end 1", "day start 1", "lives 0",
                                              "death player 0", "day end 0", "OnGameOver"}));
    const nlohmann::json& end = lines.back();
    ASSERT_EQ(end["kind"], "run");
    const int64_t frames = end["values"]["frames"];
    EXPECT_EQ(end["frame"], frames) << "the run stops on the frame the menu came back";
    EXPECT_EQ(out.str(), "zundrel: " + std::to_string(frames) + " frames, 1 game, 3 days, 3 deaths; trace " +
                             trace.string() + "\n");
}

}  // namespace
}  // namespace Zundrel::App
