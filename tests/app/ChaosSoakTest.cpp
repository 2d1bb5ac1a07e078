// The demo played by a seeded storm of touches, drags, keys and mouse moves for many days: nothing may
// crash, hang or report an error the plain demo does not. ZUNDREL_SOAK_DAYS makes it longer
// (scripts/soak.sh runs a thousand days); ZUNDREL_SOAK_SEED picks another storm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/structure/DemoRun.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A demo game with its three days lasts about 8100 frames of 1/60 s; a game that takes three times that
// has a day that never ended.
constexpr int kFramesPerDay = 2200;
constexpr int kLongestGame = 3 * 3 * kFramesPerDay;

int EnvironmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// The menu's road into a game on a 1920x1080 screen: back from the settings page should a tap have opened
// it, play, the first route and start. Taken every kRoadEvery frames, so each game that ends at the menu
// is followed by the next; during a game its taps are a few more random ones.
constexpr int kRoadEvery = 600;
constexpr int kRoadFrames = 90;

void MenuRoad(std::ostringstream& script, int frame) {
    static const int kTaps[][2] = {{960, 150}, {960, 610}, {960, 680}, {1650, 150}};
    for (const auto& tap : kTaps) {
        script << "frame " << frame << " touch 7 began " << tap[0] << " " << tap[1] << "\n";
        script << "frame " << frame + 2 << " touch 7 ended " << tap[0] << " " << tap[1] << "\n";
        frame += kRoadFrames / 3;
    }
}

// The road alone: the demo played without anyone at the controls.
std::string RoadScript(int frames) {
    std::ostringstream script;
    for (int frame = 100; frame < frames - 200; frame += kRoadEvery) {
        MenuRoad(script, frame);
    }
    return script.str();
}

// Random play on a 1920x1080 screen from the first frame the player has the controls, through the menu's
// road now and then: every finger that goes down comes up, every key pressed is let go, frames only go
// forward.
std::string ChaosScript(uint32_t seed, int frames) {
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    static const char* const kKeys[] = {"W", "A", "S", "D", "C", "Space", "E",     "F",
                                        "Q", "G", "H", "T", "P", "F1",    "Escape"};
    std::ostringstream script;
    MenuRoad(script, 100);
    int frame = 700;
    int nextRoad = frame + kRoadEvery;
    while (frame < frames - 200) {
        if (frame >= nextRoad) {
            MenuRoad(script, frame);
            frame += kRoadFrames + 10;
            nextRoad = frame + kRoadEvery;
        }
        const int x = between(0, 1919);
        const int y = between(0, 1079);
        switch (between(0, 4)) {
            case 0:  // a tap
                script << "frame " << frame << " touch 3 began " << x << " " << y << "\n";
                frame += between(1, 8);
                script << "frame " << frame << " touch 3 ended " << x << " " << y << "\n";
                break;
            case 1: {  // a drag, as on a joystick
                script << "frame " << frame << " touch 4 began " << x << " " << y << "\n";
                for (int step = between(1, 12); step > 0; --step) {
                    frame += between(1, 6);
                    script << "frame " << frame << " touch 4 moved " << between(0, 1919) << " "
                           << between(0, 1079) << "\n";
                }
                frame += between(1, 10);
                script << "frame " << frame << " touch 4 ended " << between(0, 1919) << " "
                       << between(0, 1079) << "\n";
                break;
            }
            case 2: {  // a key held for a moment
                const char* key = kKeys[between(0, static_cast<int>(std::size(kKeys)) - 1)];
                script << "frame " << frame << " key down " << key << "\n";
                frame += between(1, 90);
                script << "frame " << frame << " key up " << key << "\n";
                break;
            }
            case 3:  // the mouse turns the view
                for (int step = between(1, 10); step > 0; --step) {
                    script << "frame " << frame << " mouse move " << between(0, 1919) << " "
                           << between(0, 1079) << "\n";
                    frame += between(1, 3);
                }
                break;
            default:  // nothing for a while
                frame += between(10, 240);
                break;
        }
        frame += between(1, 30);
    }
    return script.str();
}

// The demo for the given frames, played by the script.
Testing::DemoRun Play(const fs::path& folder, int frames, const std::string& script) {
    const fs::path input = folder / "chaos.input";
    std::ofstream(input) << script;
    return Testing::RunDemo(frames, {"--input", input.string()});
}

std::vector<Json> Parsed(const std::vector<std::string>& lines) {
    std::vector<Json> trace;
    trace.reserve(lines.size());
    for (const std::string& line : lines) {
        trace.push_back(Json::parse(line));
    }
    return trace;
}

std::set<std::string> ErrorLines(const std::vector<Json>& trace) {
    std::set<std::string> errors;
    for (const Json& line : trace) {
        if (line["kind"] == "log" && line["name"] == "error") {
            errors.insert(line["values"]["message"].get<std::string>());
        }
    }
    return errors;
}

// The frames at which the menu scene was loaded: the start of each game's way back.
std::vector<int64_t> MenuLoads(const std::vector<Json>& trace) {
    std::vector<int64_t> frames;
    for (const Json& line : trace) {
        if (line["kind"] == "scene" && line["name"] == "Menu") {
            frames.push_back(line["frame"].get<int64_t>());
        }
    }
    return frames;
}

TEST(ChaosSoakTest, RandomPlayForManyDaysNeverCrashesHangsOrLogsANewError) {
    const int days = EnvironmentNumber("ZUNDREL_SOAK_DAYS", 6);
    const auto seed = static_cast<uint32_t>(EnvironmentNumber("ZUNDREL_SOAK_SEED", 20261230));
    const int frames = days * kFramesPerDay + 1000;
    const fs::path folder =
        fs::temp_directory_path() / ("zundrel-soak-" + std::to_string(std::random_device()()));
    fs::create_directories(folder);

    const Testing::DemoRun plain = Play(folder, frames, RoadScript(frames));
    const Testing::DemoRun chaos = Play(folder, frames, ChaosScript(seed, frames));
    fs::remove_all(folder);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(chaos.exitCode, 0) << chaos.err << " (seed " << seed << ")";
    const std::vector<Json> plainTrace = Parsed(plain.lines);
    const std::vector<Json> chaosTrace = Parsed(chaos.lines);

    // Every game went back to the menu, none took long enough to hide a day that never ended.
    const std::vector<int64_t> menus = MenuLoads(chaosTrace);
    ASSERT_GE(menus.size(), 2u) << "not one game ended (seed " << seed << ")";
    EXPECT_GE(static_cast<int>(menus.size()), frames / kLongestGame) << "seed " << seed;
    int64_t previous = menus.front();
    for (const int64_t menu : menus) {
        EXPECT_LE(menu - previous, kLongestGame)
            << "a game from frame " << previous << " (seed " << seed << ")";
        previous = menu;
    }
    EXPECT_LE(frames - menus.back(), kLongestGame) << "the last game never ended (seed " << seed << ")";

    // Errors the data is known to cause show in the plain run too; random play adds none.
    const std::set<std::string> known = ErrorLines(plainTrace);
    for (const std::string& error : ErrorLines(chaosTrace)) {
        EXPECT_TRUE(known.count(error) != 0) << "new error: " << error << " (seed " << seed << ")";
    }
}

}  // namespace
}  // namespace Zundrel::App
