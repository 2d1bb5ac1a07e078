#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "app/RunnerOptions.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/storage/DataDirectory.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// A data folder of its own, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("zundrel-runner-" + std::to_string(random()));
        fs::create_directories(path_ / "scenes");
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name) << text;
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct RunOutput {
    int exitCode;
    std::string out;
    std::string err;
};

// A run without a user-data folder of its own gets a fresh one: the tests run side by side, and one data
// folder serves one running game.
RunOutput RunWith(std::vector<std::string> arguments) {
    std::optional<TempFolder> user;
    if (std::find(arguments.begin(), arguments.end(), "--user-data") == arguments.end()) {
        user.emplace();
        arguments.insert(arguments.end(), {"--user-data", user->path().string()});
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code = Main(arguments, out, err);
    return {code, out.str(), err.str()};
}

std::vector<Json> ReadTrace(const fs::path& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings' entries in a preference-store file, by key.
std::map<std::string, Json> StoredSettings(const fs::path& file) {
    std::map<std::string, Json> values;
    const Json store = Json::parse(ReadText(file));
    for (const Json& entry : store["entries"]) {
        for (const char* kind : {"int", "float", "string"}) {
            if (entry.contains(kind)) {
                values[entry["key"].get<std::string>()] = entry[kind];
            }
        }
    }
    return values;
}

// The project's own data, run headless for the given frames (with an input script when given).
std::vector<Json> RunTheDemo(const TempFolder& temp, int frames, const std::string& inputScript = {}) {
    const fs::path trace = temp.path() / "trace.jsonl";
    std::vector<std::string> arguments = {
        "--headless",   "--frames",    std::to_string(frames),         "--trace",
        trace.string(), "--user-data", (temp.path() / "user").string()};
    if (!inputScript.empty()) {
        arguments.insert(arguments.end(), {"--input", inputScript});
    }
    const RunOutput run = RunWith(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadTrace(trace);
}

std::string MessageOf(const Json& line) {
    return line["kind"] == "log" ? line["values"]["message"].get<std::string>() : std::string();
}

fs::path DemoScript() {
    return Zundrel::Testing::SourceDir() / "data/input/Demo.input";
}

// A demo game played by its script, start to game over and back to the menu, lasts about 9512 frames of
// 1/60 s. Unplayed, no day ends: the guard never comes into the bedroom behind its closed door.
constexpr int kOneGameFrames = 9527;

// The analytics events of the demo's emitters (their own runner test follows them).
bool FromAnEmitter(const std::string& name) {
    for (const char* prefix :
         {"MainGame_", "Cutscene_", "EndCutscene_", "GameEvent_", "InterstitialAd_", "RewardedAd_",
          "InitializeAdsService_", "UI_", "CrossPromotionInterstitial_"}) {
        if (name.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(RunnerTest, BootsTheProjectDataHeadlessAndTracesTheScenesItLoads) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    // The boot road: analytics, the splash, adverts, the hand-over to the game and the scenes it loads
    // (the script ticks the tutorial, which reports its start and its end).
    std::vector<std::string> road;
    for (const Json& line : lines) {
        ASSERT_TRUE(line.contains("frame") && line.contains("time") && line.contains("kind") &&
                    line.contains("name") && line.contains("values"));
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        if (kind == "scene" && line["values"]["action"] == "loaded") {
            road.push_back(name + "@" + line["values"]["buildIndex"].dump());
        } else if (kind == "ads" || (kind == "analytics" && !FromAnEmitter(name))) {
            road.push_back(kind + ":" + name);
        } else if (kind == "log" && name == "info" &&
                   MessageOf(line).rfind("GameLauncher: PlayGameSequence", 0) == 0) {
            road.push_back("hand-over");
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Launcher@0", "analytics:Initialize", "analytics:StartSession",
                        "analytics:GameStart_SplashScreenStart", "analytics:GameStart_SplashScreenEnd",
                        "ads:Initialize", "hand-over", "Menu@1", "Game@2", "analytics:Tutorial_Started",
                        "analytics:HintZone_DrawerLeft", "analytics:Tutorial_Completed", "Menu@1"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["kind"], "run");
    EXPECT_EQ(lines.back()["name"], "end");
    EXPECT_EQ(lines.back()["values"]["frames"], kOneGameFrames);
    EXPECT_EQ(lines.back()["frame"], kOneGameFrames);
}

TEST(RunnerTest, TheDemoGameGoesFromTheMenuThroughThreeDeathsToGameOverAndBack) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    std::vector<std::string> stages;
    std::vector<std::string> placed;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        const std::string name = line["name"].get<std::string>();
        if (line["kind"] == "scene" && line["values"]["action"] == "loaded") {
            stages.push_back("scene " + name);
        } else if (message.rfind("GameLoop: ", 0) == 0) {
            stages.push_back(message.substr(10));
        } else if (message == "Patrol: CHANGE BEHAVIOUR to FollowPlayer") {
            stages.push_back("chase");
        } else if (message == "FollowPlayer: CHANGE BEHAVIOUR to Patrol") {
            stages.push_back("chase given up");
        } else if (line["kind"] == "enemy" && (name == "OnKillPlayerBegin" || name == "OnPlayerIsDead")) {
            stages.push_back(line["values"]["enemy"].get<std::string>() + " " + name);
        } else if (line["kind"] == "items" && name == "placed") {
            if (placed.empty()) {
                stages.push_back("items placed");
            }
            placed.push_back(line["values"]["item"].get<std::string>());
        }
        if (stages.size() > 1 && stages.back() == "scene Menu" && stages.end()[-2] == "OnGameOver") {
            break;  // the next game begins after this
        }
    }
    // Three lives, one kill a day: each day the guard sees the player, chases and catches him, and its kill
    // ends the day. On the first day the player escapes the first chase into the wardrobe.
    EXPECT_EQ(stages, (std::vector<std::string>{"scene Launcher",
                                                "OnStartSession",
                                                "scene Menu",
                                                "OnClickStartGame",
                                                "scene Game",
                                                "OnMainGameStart",
                                                "OnStartGame",
                                                "items placed",
                                                "OnStartLevel",  //
                                                "chase",
                                                "chase given up",
                                                "chase",
                                                "Guard OnKillPlayerBegin",
                                                "Guard OnPlayerIsDead",
                                                "OnMainGamePlayerDeath",  //
                                                "chase",
                                                "Guard OnKillPlayerBegin",
                                                "Guard OnPlayerIsDead",
                                                "OnMainGamePlayerDeath",
                                                "chase",
                                                "Guard OnKillPlayerBegin",
                                                "Guard OnPlayerIsDead",
                                                "OnMainGamePlayerDeath",
                                                "OnEndGame",
                                                "OnGameOver",
                                                "scene Menu"}));
    EXPECT_EQ(placed, (std::vector<std::string>{"Key", "Hammer", "Screwdriver", "Battery", "Rope"}));
}

// A floor's footprint in the game scene: x and z from its box collider, and its top.
struct Floor {
    std::string name;
    float minX, maxX, minZ, maxZ, top;
};

std::vector<Floor> FloorsOfTheGameScene() {
    const Json scene = Json::parse(ReadText(Zundrel::Testing::SourceDir() / "data/scenes/Game.scene.json"));
    std::map<int64_t, const Json*> byId;
    for (const Json& object : scene["objects"]) {
        byId[object["id"].get<int64_t>()] = &object;
    }
    // The level's pieces are moved, never turned, by their parents.
    const auto position = [&](const Json& object, int axis) {
        float sum = 0.0f;
        for (const Json* o = &object; o != nullptr;) {
            sum += o->contains("position") ? (*o)["position"][axis].get<float>() : 0.0f;
            o = o->contains("parent") ? byId[(*o)["parent"].get<int64_t>()] : nullptr;
        }
        return sum;
    };
    std::vector<Floor> floors;
    for (const Json& object : scene["objects"]) {
        const std::string name = object["name"];
        if (name.find("Floor") == std::string::npos) {
            continue;
        }
        for (const Json& component : object["components"]) {
            if (component["type"] == "BoxCollider") {
                const Json& size = component["fields"]["size"];
                const float x = position(object, 0), y = position(object, 1), z = position(object, 2);
                floors.push_back({name, x - size[0].get<float>() / 2, x + size[0].get<float>() / 2,
                                  z - size[2].get<float>() / 2, z + size[2].get<float>() / 2,
                                  y + size[1].get<float>() / 2});
            }
        }
    }
    return floors;
}

// The whole demo played by its script: no error line, every text found in the language's table, and
// every item laid out over a floor of the level, clear of the walls around it.
TEST(RunnerTest, TheDemoRunsCleanWithEveryTextTranslatedAndEveryItemInsideTheLevel) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    const std::vector<Floor> floors = FloorsOfTheGameScene();
    ASSERT_FALSE(floors.empty());
    int placed = 0;
    for (const Json& line : lines) {
        EXPECT_FALSE(line["kind"] == "log" && line["name"] == "error") << MessageOf(line);
        EXPECT_FALSE(line["kind"] == "localization" && line["name"] == "missing") << line.dump();
        if (line["kind"] == "items" && line["name"] == "placed") {
            ++placed;
            const Json& p = line["values"]["position"];
            const float x = p[0].get<float>(), y = p[1].get<float>(), z = p[2].get<float>();
            constexpr float kClear = 0.3f;  // half a wall and a little more
            const bool inside = std::any_of(floors.begin(), floors.end(), [&](const Floor& f) {
                return x > f.minX + kClear && x < f.maxX - kClear && z > f.minZ + kClear &&
                       z < f.maxZ - kClear && y >= f.top - 0.01f && y < f.top + 3.0f;
            });
            EXPECT_TRUE(inside) << line.dump();
        }
    }
    EXPECT_GT(placed, 0);
}

struct Pose {
    float x = 0.0f, z = 0.0f, yaw = 0.0f;
    bool standing = true;
};

// The player's last traced pose at or before the frame.
Pose PoseAt(const std::vector<Json>& lines, int64_t frame) {
    Pose pose;
    for (const Json& line : lines) {
        if (line["frame"].get<int64_t>() > frame) {
            break;
        }
        if (line["kind"] == "player" && line["name"] == "pose") {
            const Json& v = line["values"];
            pose = {v["position"][0].get<float>(), v["position"][2].get<float>(), v["yaw"].get<float>(),
                    v["standing"].get<bool>()};
        }
    }
    return pose;
}

// The script's first day up to frame 2253, before the player meets the guard (frames below are those of
// data/input/Demo.input).
constexpr int kDemoScriptFrames = 2253;

// The way into the first day: the menu's playlist; the introduction, its title and lines (in Spanish, which
// the script chose in the menu's settings), skipped during its second line; the game shown again; then the
// drawer's sound as the tutorial opens it, and the ambience cross-fading from the bedroom's to the hall's at
// the hall door.
TEST(RunnerTest, TheIntroductionShowsItsLinesUntilTheSkipAndTheBedroomAmbienceGivesWayToTheHalls) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 2576, DemoScript().string());
    std::vector<std::string> road;
    std::optional<Json> skip;
    std::optional<Json> crossFade;
    bool inCutscene = false;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& v = line["values"];
        if (kind == "music") {
            road.push_back(name + " " + v["playlist"].get<std::string>());
        } else if (kind == "scene" && name == "Game" && v["action"] == "loaded") {
            road.push_back("scene Game");
        } else if (kind == "cutscene") {
            road.push_back(name + " " + v["cutscene"].get<std::string>());
            inCutscene = name == "Begin" || name == "Skip";
            if (name == "Skip") {
                skip = v;
            }
        } else if (kind == "hud" && name == "Message" && inCutscene) {
            road.push_back("shows '" + v["message"].get<std::string>() + "'");
        } else if (MessageOf(line) == "GameLoop: OnStartLevel") {
            road.push_back("OnStartLevel");
        } else if (kind == "sound" && name == "Play3DAtPosition" && v["sound"] == "DrawerOpen") {
            road.push_back("sound DrawerOpen");
        } else if (kind == "audio" && name == "AmbienceCrossFade") {
            road.push_back("ambience '" + v["from"].get<std::string>() + "' to '" +
                           v["to"].get<std::string>() + "'");
            crossFade = v;
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "StartPlaylist Menu", "scene Game", "Begin Introduction",
                        "shows 'La casa silenciosa'",  // the title, on the top line
                        "shows 'La casa está en silencio, pero no estás solo.'",
                        "shows 'Encuentra la salida antes de que el guardia te encuentre.'",
                        "Skip Introduction", "End Introduction", "GameShown Introduction", "OnStartLevel",
                        "ambience '' to 'AmbienceBedroom'",  // woken up in the bedroom
                        "sound DrawerOpen", "ambience 'AmbienceBedroom' to 'AmbienceHall'"}));
    // The skip came during the second line (shown from 7.5 s for 6.6 s) and jumped to the last half second.
    ASSERT_TRUE(skip && crossFade);
    EXPECT_GT((*skip)["at"].get<double>(), 7.5);
    EXPECT_LT((*skip)["at"].get<double>(), 14.1);
    EXPECT_DOUBLE_EQ((*skip)["to"].get<double>(), 17.5);
    EXPECT_DOUBLE_EQ((*crossFade)["seconds"].get<double>(), 0.5);
    EXPECT_NEAR((*crossFade)["volume"].get<double>(), 0.8, 1e-6) << "up to the hall group's volume";
}

TEST(RunnerTest, TheDemoScriptWalksAndTurnsThePlayerByTouchAndByKeysAndCrouchesAndStands) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kDemoScriptFrames, DemoScript().string());
    // Each phase of the script, read from the poses (one each quarter second) around it.
    const Pose start = PoseAt(lines, 1847);
    const Pose strafed = PoseAt(lines, 1891);
    EXPECT_GT(strafed.x - start.x, 2.0f) << "the walking joystick, fully right";
    const Pose walked = PoseAt(lines, 1956);
    EXPECT_GT(walked.z - strafed.z, 3.0f) << "the walking joystick, fully forward for a second";
    EXPECT_NEAR(walked.yaw, start.yaw, 0.5f);
    const Pose looked = PoseAt(lines, 1997);
    EXPECT_GT(std::abs(looked.yaw - walked.yaw), 3.0f) << "the look joystick turns the player";
    EXPECT_NEAR(looked.z, walked.z, 0.01f);
    const Pose backed = PoseAt(lines, 2112);
    EXPECT_LT(backed.z, looked.z - 0.5f) << "S walks back on the keyboard";
    const Pose turned = PoseAt(lines, 2122);
    EXPECT_GT(std::abs(turned.yaw - backed.yaw), 10.0f) << "the mouse turns the player";
    const Pose crawled = PoseAt(lines, 2172);
    EXPECT_FALSE(crawled.standing);
    EXPECT_GT(std::hypot(crawled.x - turned.x, crawled.z - turned.z), 0.3f) << "W crawls while crouched";
    EXPECT_TRUE(PoseAt(lines, kDemoScriptFrames - 1).standing);

    std::vector<std::string> postures;
    for (const Json& line : lines) {
        if (line["kind"] == "player" && line["name"] != "pose" && line["frame"].get<int64_t>() > 1588) {
            postures.push_back(line["name"].get<std::string>());
        }
    }
    EXPECT_EQ(postures, (std::vector<std::string>{"BendDown", "StandUp"}));
}

// The first day's world reactions: the volume on the tutorial's walk achieves its event and puts its text
// on the message line, which goes after its fade in and its second; the drawer switches its pulled-out part
// and says so; the hall clock strikes after 30 s of play (the introduction's pause not counting).
TEST(RunnerTest, TheWalksVolumeTheDrawersSwitchAndTheHallClockReactOnTheFirstDay) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 3176, DemoScript().string());
    const std::string tread = "Pisa con cuidado: el guardia oye cada paso";
    std::vector<std::string> road;
    double loadedAt = -1.0, shownAt = -1.0, hiddenAt = -1.0, struckAt = -1.0;
    for (const Json& line : lines) {
        const double time = line["time"].get<double>();
        const std::string message = MessageOf(line);
        if (line["kind"] == "scene" && line["name"] == "Game" && loadedAt < 0.0) {
            loadedAt = time;
        } else if (line["kind"] == "checkable") {
            const std::string event = line["values"]["event"].get<std::string>();
            if (event == "FirstSteps" || event == "DrawerOpened" || event == "HallClockStruck") {
                road.push_back(line["name"].get<std::string>() + " " + event);
                struckAt = event == "HallClockStruck" ? time : struckAt;
            }
        } else if (line["kind"] == "hud" && line["values"]["message"] == tread) {
            road.push_back("HUD " + tread);
            shownAt = time;
        } else if (message == "Hide View GameMessage" && shownAt >= 0.0 && hiddenAt < 0.0) {
            road.push_back("message hidden");
            hiddenAt = time;
        } else if (message.rfind("Event checkable ", 0) == 0) {
            road.push_back(message);
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"Achieve DrawerOpened",
                                              "Event checkable DrawerOpened achieved!", "Achieve FirstSteps",
                                              "HUD " + tread, "message hidden", "Achieve HallClockStruck"}));
    EXPECT_NEAR(hiddenAt - shownAt, 1.0, 0.05)
        << "the drawer's own line is still up, so the line replaces it "
           "without a fade in and stays a second";
    EXPECT_NEAR(struckAt - loadedAt, 30.0, 0.05);
}

// As play starts the route sign names Route0 and achieves its event, which the kitchen counter shows (in the
// script's Spanish) as 1/2; the opened drawer makes it 2/2 and puts the spoon just above the drawer. The
// radio in the electrified puddle is shocked for 10 s and, still inside, shocked again right after its
// restore.
TEST(RunnerTest, TheRouteSignTheKitchenCounterTheDrawersSpoonAndTheRadioInItsPuddle) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 2300, DemoScript().string());
    std::vector<std::string> road;
    std::vector<std::pair<std::string, double>> radio;
    double routeAt = -1.0, firstCountAt = -1.0;
    for (const Json& line : lines) {
        const double time = line["time"].get<double>();
        if (MessageOf(line) == "Route0") {
            road.push_back("log Route0");
            routeAt = time;
        } else if (line["kind"] == "checkable") {
            const std::string event = line["values"]["event"].get<std::string>();
            if (event == "RadioShocked") {
                radio.emplace_back(line["name"].get<std::string>(), time);
            } else if (event == "RouteZeroChosen" || event == "DrawerOpened") {
                road.push_back(line["name"].get<std::string>() + " " + event);
            }
        } else if (line["kind"] == "hud" &&
                   line["values"]["message"].get<std::string>().rfind("Cocina registrada", 0) == 0) {
            road.push_back("HUD " + line["values"]["message"].get<std::string>());
            firstCountAt = firstCountAt < 0.0 ? time : firstCountAt;
        } else if (line["kind"] == "pose" && line["name"] == "Spoon") {
            road.push_back("Spoon at " + line["values"]["position"].dump());
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"log Route0", "Achieve RouteZeroChosen",
                                              "HUD Cocina registrada 1/2", "Achieve DrawerOpened",
                                              "HUD Cocina registrada 2/2", "Spoon at [0.0,1.5,-0.4]"}));
    EXPECT_DOUBLE_EQ(firstCountAt, routeAt);
    ASSERT_GE(radio.size(), 3u);
    EXPECT_EQ(radio[0].first, "Achieve");
    EXPECT_EQ(radio[1].first, "Fail");
    EXPECT_EQ(radio[2].first, "Achieve");
    EXPECT_NEAR(radio[1].second - radio[0].second, 10.0, 0.05);
    EXPECT_NEAR(radio[2].second - radio[1].second, 0.0, 0.05) << "shocked again at the next physics step";
}

// The camera rig follows the eyes: 0.4 m above the body standing, 0.1 m when crouched, gliding down from
// one to the other rather than jumping.
TEST(RunnerTest, TheCameraRigFollowsTheEyesDownWhenThePlayerCrouches) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kDemoScriptFrames, DemoScript().string());
    struct Sample {
        int64_t frame;
        float y;
    };
    std::vector<Sample> body, camera;
    int64_t bentAt = -1, stoodAt = -1;
    for (const Json& line : lines) {
        const int64_t frame = line["frame"].get<int64_t>();
        if (line["kind"] == "player" && line["name"] == "pose") {
            body.push_back({frame, line["values"]["position"][1].get<float>()});
        } else if (line["kind"] == "pose" && line["name"] == "PlayerCamera") {
            camera.push_back({frame, line["values"]["position"][1].get<float>()});
        } else if (line["kind"] == "player" && line["name"] == "BendDown" && frame > 1588) {
            bentAt = frame;
        } else if (line["kind"] == "player" && line["name"] == "StandUp" && bentAt > 0 && stoodAt < 0) {
            stoodAt = frame;
        }
    }
    ASSERT_GT(bentAt, 0);
    ASSERT_GT(stoodAt, bentAt);
    const auto before = [](const std::vector<Sample>& samples, int64_t frame) {
        Sample last{-1, 0.0f};
        for (const Sample& s : samples) {
            if (s.frame < frame) {
                last = s;
            }
        }
        return last;
    };
    EXPECT_NEAR(before(camera, bentAt).y - before(body, bentAt).y, 0.4f, 0.01f);
    const Sample crouched = before(camera, stoodAt);
    EXPECT_NEAR(crouched.y - before(body, stoodAt).y, 0.1f, 0.01f);
    const auto firstAfterBending =
        std::find_if(camera.begin(), camera.end(), [&](const Sample& s) { return s.frame >= bentAt; });
    ASSERT_NE(firstAfterBending, camera.end());
    EXPECT_GT(firstAfterBending->y, crouched.y + 0.1f) << "still on its way down";
}

TEST(RunnerTest, TheDemoScriptTakesTheKeyIntoTheHandDropsItAndOpensTheDrawerWithItsSound) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kDemoScriptFrames, DemoScript().string());
    // The hand's road, with what was selected when the drawer was used, and the drawer's sound.
    std::vector<std::string> road;
    std::string selected;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        if (line["kind"] == "items") {
            const std::string what =
                line["name"].get<std::string>() + " " + line["values"]["item"].get<std::string>();
            if (line["name"] == "Selected") {
                selected = line["values"]["item"].get<std::string>();
                if (road.empty()) {
                    road.push_back(what);
                }
            } else if (line["name"] == "Grabbed" || line["name"] == "Dropped") {
                road.push_back(what);
            }
        } else if (line["kind"] == "checkable" && line["values"]["event"] == "DrawerOpened") {
            road.push_back(line["name"].get<std::string>() + " DrawerOpened with " + selected + " selected");
        } else if (line["kind"] == "sound" && line["name"] == "Play3DAtPosition") {
            road.push_back("sound " + line["values"]["sound"].get<std::string>());
        }
    }
    EXPECT_EQ(road,
              (std::vector<std::string>{"Selected Key", "Grabbed Key", "Dropped Key",
                                        "Achieve DrawerOpened with DRAWER selected", "sound DrawerOpen"}));
}

// The emitters' road through one game: the loop's stages, the end of the introduction, the drawer's event
// with its review prompt and its line, and the game over.
TEST(RunnerTest, TheDemoReportsTheGameLoopTheIntroductionsEndAndTheDrawerToAnalytics) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    std::vector<std::string> road;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const std::string message = MessageOf(line);
        if (kind == "analytics" && (name.rfind("MainGame_", 0) == 0 || name.rfind("EndCutscene_", 0) == 0 ||
                                    name.rfind("GameEvent_", 0) == 0)) {
            // The sender's own parameters; the service's common ones follow from "VersionCode" on.
            Json own = Json::object();
            for (const auto& [key, value] : line["values"]["parameters"].items()) {
                if (key == "VersionCode") {
                    break;
                }
                own[key] = value;
            }
            road.push_back(name + (own.empty() ? "" : " " + own.dump()));
        } else if (message == "Review stand-in: launch review flow") {
            road.push_back("review");
        } else if (kind == "hud" && line["values"]["message"] == "El cajón está abierto") {
            road.push_back("HUD drawer");
        }
    }
    EXPECT_EQ(road,
              (std::vector<std::string>{
                  "MainGame_Launch",
                  "MainGame_ClickStartGame",
                  R"(MainGame_GameStart {"Quality":1,"SkipIntro":false,"Subtitles":true,"Vibration":true})",
                  R"(EndCutscene_Introduction {"GameMode":"Easy","Lifes":3})",
                  "GameEvent_DrawerOpened",
                  "review",
                  "HUD drawer",
                  R"(MainGame_PlayerDeath {"Lifes":2})",
                  R"(MainGame_PlayerDeath {"Lifes":1})",
                  R"(MainGame_PlayerDeath {"Lifes":0})",
                  "MainGame_GameOver",
              }));
}

// The menu's road in the script: close once (the menu comes back, no game), then play, the route, the
// difficulty cycled round to Easy, the tutorial ticked, back to the routes and forward again, and start.
// The next run on the same user folder shows the stored difficulty again and plays at it.
TEST(RunnerTest, TheMenuClosesOnceThenStartsTheGameOnTheChosenRouteAndTheCycledDifficulty) {
    TempFolder temp;
    const auto menuRoad = [](const std::vector<Json>& lines) {
        std::vector<std::string> road;
        for (const Json& line : lines) {
            const std::string kind = line["kind"].get<std::string>();
            const std::string name = line["name"].get<std::string>();
            const std::string message = MessageOf(line);
            if (kind == "menu") {
                const Json& values = line["values"];
                road.push_back(values.empty() ? name : name + " " + values.begin().value().dump());
            } else if (kind == "scene" && line["values"]["action"] == "loaded") {
                road.push_back("scene " + name);
            } else if (message == "Play button cliked!!" || message == "PlayGameButtonOnClick") {
                road.push_back(message);
            }
        }
        return road;
    };
    EXPECT_EQ(menuRoad(RunTheDemo(temp, 900, DemoScript().string())),
              (std::vector<std::string>{"scene Launcher", "scene Menu", "MainMenu", "CloseGame", "MainMenu",
                                        "Route 0", "Route 0", "PlayGameButtonOnClick", "Difficulty 1",
                                        "Play button cliked!!", "scene Game"}));

    temp.Write("again.input",
               "frame 100 touch 6 began 960 610\nframe 102 touch 6 ended 960 610\n"
               "frame 130 touch 6 began 960 680\nframe 132 touch 6 ended 960 680\n"
               "frame 150 touch 6 began 1650 150\nframe 152 touch 6 ended 1650 150\n");
    const std::vector<Json> againLines = RunTheDemo(temp, 1450, (temp.path() / "again.input").string());
    EXPECT_THAT(menuRoad(againLines), ::testing::Contains("Difficulty 1")) << "read back, not cycled";
    // And the game is played at it: the guard's easy cone (45 degrees at the ghost difficulty).
    const auto angle = std::find_if(againLines.begin(), againLines.end(), [](const Json& line) {
        return MessageOf(line).rfind("Start Angle to see is ", 0) == 0;
    });
    ASSERT_NE(angle, againLines.end());
    EXPECT_EQ(MessageOf(*angle), "Start Angle to see is 60");
}

// Back in the menu after the game over, the player opens the play page again: the latch achieves its
// persistent event and the trigger shows the cross-promotion interstitial that is ready, when the
// local key file named by the variable started the SDK; without one the SDK stays off, the refusal names
// no value and nothing is shown. The play button reports its clicks, and no key reaches the trace.
TEST(RunnerTest, BackInTheMenuTheCrossPromotionShowsOnlyWithAKeyFileAndTheKeyNeverReachesTheTrace) {
    TempFolder temp;
    temp.Write("back.input", ReadText(DemoScript()) +
                                 "frame 9566 touch 6 began 960 610      # play again, after the game over\n"
                                 "frame 9568 touch 6 ended 960 610\n");
    temp.Write("keys.json", R"({"androidAppKey": "test-key-5V1Q", "androidAppSecret": "test-secret-8HW3"})");
    const auto road = [](const std::vector<Json>& lines) {
        std::vector<std::string> out;
        for (const Json& line : lines) {
            const std::string name = line["name"].get<std::string>();
            const std::string message = MessageOf(line);
            if (line["kind"] == "analytics" &&
                (name == "UI_Click_Play" || name.rfind("CrossPromotionInterstitial_", 0) == 0)) {
                out.push_back(name);
            } else if (message == "no interstitials available to show" ||
                       message.rfind("CrossPromoSdkStarter:", 0) == 0) {
                out.push_back(message);
            }
            EXPECT_EQ(line.dump().find("test-key-5V1Q"), std::string::npos) << line.dump();
            EXPECT_EQ(line.dump().find("test-secret-8HW3"), std::string::npos) << line.dump();
        }
        return out;
    };
    const std::string script = (temp.path() / "back.input").string();
    setenv("ZUNDREL_CROSSPROMO_KEYS", (temp.path() / "keys.json").c_str(), 1);
    const std::vector<Json> withKeys = RunTheDemo(temp, 9816, script);
    unsetenv("ZUNDREL_CROSSPROMO_KEYS");
    EXPECT_EQ(road(withKeys), (std::vector<std::string>{"UI_Click_Play", "UI_Click_Play",
                                                        "CrossPromotionInterstitial_MenuReturn_Show",
                                                        "CrossPromotionInterstitial_MenuReturn_Close"}));
    const TempFolder fresh;  // a first run again, on a user folder of its own
    EXPECT_EQ(
        road(RunTheDemo(fresh, 9816, script)),
        (std::vector<std::string>{
            "CrossPromoSdkStarter: no key file (set ZUNDREL_CROSSPROMO_KEYS); cross promotion stays off",
            "UI_Click_Play", "UI_Click_Play", "no interstitials available to show"}));
}

// Before the menu's road, the script opens the settings from the menu and picks Spanish on the language
// page: the texts on show switch at once and the language is stored. The next run on the same user folder
// starts in Spanish; played without the tutorial, its game opens with the route's title on the curtain.
TEST(RunnerTest, TheMenusSettingsPickSpanishAndTheNextRunStartsInItWithTheRoutesTitle) {
    TempFolder temp;
    const auto texts = [](const std::vector<Json>& lines) {
        std::vector<std::string> road;
        for (const Json& line : lines) {
            const std::string message = MessageOf(line);
            if (line["kind"] == "text") {
                road.push_back(line["name"].get<std::string>() + " '" +
                               line["values"]["text"].get<std::string>() + "'");
            } else if (message.rfind("Transition title ", 0) == 0) {
                road.push_back(message);
            }
        }
        return road;
    };
    EXPECT_EQ(texts(RunTheDemo(temp, 600, DemoScript().string())),
              (std::vector<std::string>{"Title 'The Quiet House'", "SettingsTitle 'Settings'",
                                        "SettingsTitle 'Ajustes'", "Title 'La casa silenciosa'"}));
    EXPECT_EQ(StoredSettings(temp.path() / "user" / "preferences.json")["Zundrel_Language"], 1);

    // Play, the route, the tutorial unticked and the introduction skipped, start.
    temp.Write("again.input",
               "frame 100 touch 6 began 960 610\nframe 102 touch 6 ended 960 610\n"
               "frame 130 touch 6 began 960 680\nframe 132 touch 6 ended 960 680\n"
               "frame 160 touch 6 began 960 520\nframe 162 touch 6 ended 960 520\n"
               "frame 170 touch 6 began 460 400\nframe 172 touch 6 ended 460 400\n"
               "frame 190 touch 6 began 1650 150\nframe 192 touch 6 ended 1650 150\n");
    EXPECT_EQ(texts(RunTheDemo(temp, 600, (temp.path() / "again.input").string())),
              (std::vector<std::string>{"Title 'La casa silenciosa'",
                                        "Transition title 'La puerta principal' / ''"}));
}

TEST(RunnerTest, TheDemoScriptPlaysTheTutorialToItsEndOnTheFirstDay) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    // Ticked in the menu, the tutorial runs its steps as the script does them and completes on the
    // drawer; then it is off, so the later days of the game play without it.
    std::vector<std::string> road;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        if (line["kind"] == "analytics" && line["name"].get<std::string>().rfind("Tutorial_", 0) == 0) {
            road.push_back(line["name"].get<std::string>());
        } else if (message.rfind("Tutorial: ", 0) == 0) {
            road.push_back(message.substr(10));
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Tutorial_Started", "'Tutorial' begins",
                        "mini tutorial 'TakeTheKeyAndOpenTheDrawer' begins",
                        "mini tutorial 'TakeTheKeyAndOpenTheDrawer' done", "mini tutorial 'Walk' begins",
                        "mini tutorial 'Walk' done", "mini tutorial 'LookAround' begins",
                        "mini tutorial 'LookAround' done", "'Tutorial' completed", "Tutorial_Completed"}));
}

TEST(RunnerTest, TheKitchenSearchCountsTheKeyAndTheDrawerAndTheKeyIsBackOnTheTableTheNextDay) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    // The key's grab-drop flag, the drawer and the counter's summary, in the order they were traced.
    std::vector<std::string> flags;
    std::vector<Json> resets;
    int deaths = 0;
    for (const Json& line : lines) {
        if (line["kind"] == "checkable") {
            const std::string event = line["values"]["event"].get<std::string>();
            if (event == "KeyInHand" || event == "DrawerOpened" || event == "KitchenSearched") {
                flags.push_back(line["name"].get<std::string>() + " " + event);
            }
        } else if (MessageOf(line) == "GameLoop: OnMainGamePlayerDeath") {
            ++deaths;
        } else if (line["kind"] == "reset" && line["values"]["object"] == "Key" && deaths == 1) {
            resets.push_back(line["values"]);
        }
    }
    // The third day takes the key again, for the cupboard, and loses it with the day.
    EXPECT_EQ(flags,
              (std::vector<std::string>{"Achieve KeyInHand", "Fail KeyInHand", "Achieve DrawerOpened",
                                        "Achieve KitchenSearched", "Achieve KeyInHand", "Fail KeyInHand"}));
    // The second day puts the key back where it lay on the table; the guard, walking through the hall,
    // already did so on the first day.
    ASSERT_EQ(resets.size(), 1u);
    for (const char* end : {"from", "to"}) {
        const Json& at = resets[0][end];
        EXPECT_NEAR(at[0].get<float>(), 0.0f, 1e-3f) << end;
        EXPECT_NEAR(at[1].get<float>(), 1.0f, 1e-3f) << end;
        EXPECT_NEAR(at[2].get<float>(), -1.0f, 1e-3f) << end;
    }
}

TEST(RunnerTest, TheGuardWalkingThroughTheHallPutsTheDroppedKeyBackButNeverTakesItFromTheHand) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    bool keyInHand = false;
    // Where the key lay and where the guard put it, each time it was not in the hand.
    std::vector<std::pair<Json, Json>> dropped;
    for (const Json& line : lines) {
        const Json& v = line["values"];
        if (line["kind"] == "items" && v["item"] == "Key") {
            keyInHand = line["name"] == "Grabbed" ? true : line["name"] == "Dropped" ? false : keyInHand;
        } else if (line["kind"] == "puzzles" && line["name"] == "ItemsRestored") {
            EXPECT_EQ(v["by"], "Guard");
            ASSERT_EQ(v["items"].size(), 1u);
            const Json& key = v["items"][0];
            EXPECT_EQ(key["item"], "Key");
            if (keyInHand) {
                EXPECT_EQ(key["from"], key["to"]) << "the key in the hand stays there";
            } else if (key["from"] != key["to"]) {
                dropped.emplace_back(key["from"], key["to"]);
            }
        }
    }
    // Dropped on the first day, it lay on the floor by the table until the guard came through the hall.
    ASSERT_FALSE(dropped.empty());
    EXPECT_LT(dropped[0].first[1].get<float>(), 0.5f);
    EXPECT_EQ(dropped[0].second, Json::array({0.0, 1.0, -1.0})) << "back on the table";
}

TEST(RunnerTest, TheLivingRoomCatWalksBetweenItsZonesWaypointsPausingAndChangingItsPaceAtEachOne) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 3053, DemoScript().string());
    std::vector<std::string> road;  // "walk", "arrive" and "stay", in order
    std::set<double> speeds;
    std::vector<double> arrivals, walks;
    for (const Json& line : lines) {
        if (line["kind"] != "character" || line["values"]["character"] != "Cat") {
            continue;
        }
        const std::string name = line["name"].get<std::string>();
        const double time = line["time"].get<double>();
        if (name == "WalkTo") {
            road.push_back("walk");
            walks.push_back(time);
            speeds.insert(line["values"]["speed"].get<double>());
            const Json& to = line["values"]["destination"];
            const double x = to[0].get<double>(), z = to[2].get<double>();
            EXPECT_TRUE(x > 6.0 && x < 12.0 && z > 6.0 && z < 11.0)
                << "a waypoint of the living room: " << to;
        } else if (name == "Arrival") {
            road.push_back("arrive");
            arrivals.push_back(time);
        } else if (name == "Stay") {
            road.push_back("stay");
            EXPECT_EQ(line["values"]["seconds"], 3.0);
        }
    }
    ASSERT_GE(arrivals.size(), 4u);
    for (size_t i = 0; i + 2 < road.size(); i += 3) {
        EXPECT_EQ(std::vector<std::string>(road.begin() + i, road.begin() + i + 3),
                  (std::vector<std::string>{"walk", "arrive", "stay"}));
    }
    for (size_t i = 0; i + 1 < walks.size() && i < arrivals.size(); ++i) {
        EXPECT_NEAR(walks[i + 1] - arrivals[i], 3.0, 0.05) << "it walks on three seconds after each arrival";
    }
    EXPECT_GE(speeds.size(), 4u) << "a fresh pace after each arrival";
    for (const double speed : speeds) {
        EXPECT_TRUE(speed == 0.8 || (speed >= 0.5 && speed <= 1.5)) << speed;
    }
}

TEST(RunnerTest, TheDemoScriptTakesTheGunFromItsButtonAndShootsTheTargetTwice) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 2353, DemoScript().string());
    // The gun's road after the stand-up: its button on the shared action control, the take, the two
    // darts counted down, and each dart reaching the target.
    std::vector<std::string> road;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& values = line["values"];
        if (line["frame"].get<int64_t>() < 2203) {
            continue;
        }
        if (kind == "items" && (name == "Selected" || name == "Grabbed")) {
            road.push_back(name + " " + values["item"].get<std::string>());
        } else if (kind == "buttons") {
            road.push_back(name + " " + values["object"].get<std::string>() + " on " +
                           values["control"].get<std::string>());
        } else if (kind == "weapons" && name == "Shot") {
            road.push_back("Shot, bullets left " + values["bullets"].dump());
        } else if (kind == "weapons") {
            road.push_back(name + " " + values["target"].get<std::string>());
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Selected GUN", "Shown Gun on KeyAction", "Hidden Gun on KeyAction", "Grabbed Gun",
                        "Shown Gun on KeyAction", "Shot, bullets left 1", "TargetHit Target",
                        "Shot, bullets left 0", "Shown Gun on KeyAction", "TargetHit Target"}));
}

TEST(RunnerTest, TheDemoScriptOpensTheHallDoorAndHidesInTheLivingRoomWardrobe) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 3403, DemoScript().string());
    // Doors, the noises the enemies could hear from the first door on (footsteps aside) and the hiding
    // place, in order.
    std::vector<std::string> road;
    for (const Json& line : lines) {
        const Json& v = line["values"];
        if (line["kind"] == "door") {
            road.push_back(line["name"].get<std::string>() + " " + v["door"].get<std::string>());
        } else if (line["kind"] == "noise" && line["name"] == "AddNoise" && v["intensity"].get<int>() >= 2 &&
                   !road.empty()) {
            std::ostringstream noise;
            noise << "noise " << v["intensity"].get<int>() << " at " << v["position"][0].get<float>() << ","
                  << v["position"][2].get<float>();
            road.push_back(noise.str());
        } else if (line["kind"] == "hiding") {
            road.push_back(line["name"].get<std::string>() + " " + v["place"].get<std::string>());
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Open LivingRoomDoor",  "Close LivingRoomDoor",  // the guard to the hall, silently
                        "Open HallDoor",        "noise 2 at 1.5,6",      // a Medium noise at the door
                        "Open LivingRoomDoor",  "noise 2 at 6,7.5",      // the player's push is heard
                        "noise 3 at 4,8.7",     "noise 3 at 4,8.7",     // the creaky board, under both bodies
                        "Open WardrobeDoor",    "noise 2 at 10.8,7.6",  // the wardrobe, opened from outside
                        "BeginHide Wardrobe",   "Close LivingRoomDoor",  // walked in; shut behind the guard
                        "EndHidding Wardrobe",  "Close WardrobeDoor",    // in the spot, shut in...
                        "noise 3 at 10.8,7.6",  "Open LivingRoomDoor",   // ...Strong; the guard back west
                        "Close LivingRoomDoor", "Open WardrobeDoor",     // shut behind it; opened from inside
                        "noise 2 at 10.8,7.6",  "OpenHidingPlace Wardrobe",  // heard...
                        "Exit Wardrobe"}));                                  // ...and out
    EXPECT_GT(PoseAt(lines, 2573).z, 7.0f) << "through the hall door into the hall";
}

TEST(RunnerTest, TheKitchenCupboardRefusesWithItsTextUntilTheKeyIsInTheHandThenSwingsOpenWithASound) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 7269, DemoScript().string());
    // The third day's road at the cupboard: what the HUD said and what was selected then, the key taken,
    // then the opening's sound, noise and flag, and its door on the move.
    std::vector<std::string> road;
    std::string selected;
    int deaths = 0;
    Json lastDoorPose;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& v = line["values"];
        if (MessageOf(line) == "GameLoop: OnMainGamePlayerDeath") {
            ++deaths;
        } else if (kind == "items" && name == "Selected") {
            selected = v["item"].get<std::string>();
        }
        if (kind == "pose" && name == "CupboardDoor") {
            if (lastDoorPose.is_null()) {
                road.push_back("CupboardDoor moves");
            }
            lastDoorPose = v;
        }
        if (deaths != 2) {
            continue;
        }
        if (kind == "hud") {
            road.push_back("HUD '" + v["message"].get<std::string>() + "' with " + selected + " selected");
        } else if (kind == "items" && name == "Grabbed") {
            road.push_back("Grabbed " + v["item"].get<std::string>());
        } else if (kind == "sound" && name == "Play3D" && v["sound"] == "CupboardOpen") {
            road.push_back("sound " + v["sound"].get<std::string>() + " at " +
                           v["object"].get<std::string>());
        } else if (kind == "noise" && name == "AddNoise") {
            std::ostringstream noise;
            noise << "noise " << v["intensity"].get<int>() << " at " << v["position"][0].get<float>() << ","
                  << v["position"][2].get<float>();
            road.push_back(noise.str());
        } else if (kind == "checkable" && v["event"] == "CupboardOpened") {
            road.push_back(name + " CupboardOpened with " + selected + " selected");
        }
    }
    EXPECT_EQ(road,
              (std::vector<std::string>{
                  "HUD 'Te quedan 1 vidas' with DOOR selected",  // the day's curtain tells the lives left
                  "HUD 'Está cerrada: necesitas la llave' with CUPBOARD selected",  // empty hands: refused
                  "Grabbed Key", "sound CupboardOpen at Cupboard", "noise 2 at -0.8,-1",
                  "Achieve CupboardOpened with CUPBOARD selected", "CupboardDoor moves"}));
    // The door swung from the cupboard's front to its open pose.
    ASSERT_FALSE(lastDoorPose.is_null());
    EXPECT_NEAR(lastDoorPose["position"][0].get<float>(), -1.05f, 1e-3f);
    EXPECT_NEAR(lastDoorPose["position"][2].get<float>(), -1.45f, 1e-3f);
    EXPECT_NEAR(lastDoorPose["rotation"][1].get<float>(), 260.0f, 0.1f);
}

TEST(RunnerTest, TheSupplyChainIsPickedAtLevelStartAndTheWalkCompletesItAndTakesACoinFromItsPool) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kDemoScriptFrames, DemoScript().string());
    // The chain's and the coin's road: laid out from the pool, picked, each crate walked through, the coin
    // taken on the way back to its pool.
    std::vector<std::string> road;
    std::optional<double> gameLoaded;
    std::optional<double> picked;
    for (const Json& line : lines) {
        const Json& values = line["values"];
        if (line["kind"] == "scene" && line["name"] == "Game" && values["action"] == "loaded") {
            gameLoaded = line["time"].get<double>();
        } else if (MessageOf(line) == "On Spawn Item of Coins") {
            road.push_back("pool hands out a coin");
        } else if (line["kind"] == "progressable") {
            std::string step = line["name"].get<std::string>() + " " + values["chain"].get<std::string>();
            if (line["name"] == "Picked") {
                picked = line["time"].get<double>();
                for (const Json& group : values["groups"]) {
                    step += " " + group.get<std::string>();
                }
            } else if (line["name"] == "Progress") {
                step += " " + values["value"].dump();
            } else {
                step += " " + values["event"].get<std::string>();
            }
            road.push_back(step);
        } else if (line["kind"] == "collectables") {
            road.push_back("Collected " + values["collectable"].get<std::string>() +
                           (values["recycled"].get<bool>() ? " back to its pool" : ""));
        }
    }
    EXPECT_EQ(road,
              (std::vector<std::string>{"pool hands out a coin", "Picked SupplyChain BatteryCrate RopeCrate",
                                        "Progress SupplyChain 1", "Collected Coins back to its pool",
                                        "Completed SupplyChain SuppliesFound"}));
    ASSERT_TRUE(gameLoaded && picked);
    // The introduction pauses the game, and the wait with it.
    EXPECT_NEAR(*picked - *gameLoaded, 1.0, 0.04) << "a second of game time after the level starts";
}

// The end of the script's first day, out of the wardrobe, and its second day, up to frame 5069 (the guard
// catches the player at 6222).
constexpr int kOutOfTheWardrobe = 3379;
constexpr int kSecondDayFrames = 5069;

TEST(RunnerTest, ThePlankInTheLivingRoomGivesWayAtTheThirdBlowAndTheMugGoesIntoTheKitchenBasket) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kSecondDayFrames, DemoScript().string());
    // What the keyboard's interact did, with what was selected, and what followed.
    std::vector<std::string> road;
    std::string selected;
    for (const Json& line : lines) {
        const int64_t frame = line["frame"].get<int64_t>();
        if (frame < kOutOfTheWardrobe || frame >= kSecondDayFrames) {
            continue;
        }
        const std::string message = MessageOf(line);
        if (line["kind"] == "items") {
            const std::string item = line["values"]["item"].get<std::string>();
            if (line["name"] == "Selected") {
                selected = item;
            } else if ((line["name"] == "Grabbed" || line["name"] == "Dropped") && item == "Mug") {
                road.push_back(line["name"].get<std::string>() + " " + item);
            }
        } else if (message == "Clicked button E") {
            road.push_back("E on " + selected);
        } else if (line["kind"] == "checkable" && line["name"] == "Achieve" &&
                   line["values"]["event"].get<std::string>().rfind("Guard", 0) !=
                       0 &&                                      // not the guard's own
                   line["values"]["event"] != "RadioShocked") {  // the kitchen radio's shocks go on all day
            road.push_back("Achieve " + line["values"]["event"].get<std::string>());
        } else if (message.rfind("Add grabbable ", 0) == 0 || message.rfind("Remove grabbable ", 0) == 0) {
            road.push_back(message);
        }
    }
    // Between the plank and the mug: the living room's statues used in their order, and the second day's
    // wake-up in the bedroom.
    EXPECT_EQ(road,
              (std::vector<std::string>{"E on PLANK", "E on PLANK", "E on PLANK", "Achieve PlankBroken",
                                        "E on STATUE", "E on STATUE", "E on STATUE", "Achieve StatuesInOrder",
                                        "Achieve WokeUpStanding", "E on MUG", "Grabbed Mug", "E on BASKET",
                                        "Dropped Mug", "Achieve MugInBasket", "Add grabbable Mug"}));
}

TEST(RunnerTest, TheDemoAsksTheAgeStartsTheAdvertsPlaysTheGrabSoundAndTheGuardHearsTheFloorboard) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOutOfTheWardrobe, DemoScript().string());
    // The advert service's start, the key's grab with its sound, and the hall board's noise up to the
    // guard, in the order they were traced.
    std::vector<std::string> road;
    bool grabbed = false;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const std::string message = MessageOf(line);
        const Json& v = line["values"];
        if (message == "Ads: no age popup, age 12" || message == "Ads stand-in: age-restricted user true" ||
            message == "Ads: OnSdkInitialized" || message == "Ads: OnInterstitialLoaded" ||
            message == "Ads: OnRewardedLoaded") {
            road.push_back(message);
        } else if (kind == "items" && name == "Grabbed" && !grabbed) {
            grabbed = true;
            road.push_back("Grabbed " + v["item"].get<std::string>());
        } else if (kind == "sound" && name == "Play2D" && v["sound"] == "GrabItemDefault" &&
                   road.size() == 6) {
            road.push_back("sound GrabItemDefault");
        } else if (kind == "noise" && name == "Announced" && v["intensity"] == 3 && v["position"][0] == 4.0) {
            road.push_back("announced Strong from location " + v["location"].dump());
        } else if (kind == "enemy" && name == "HearNoise" && v["position"][0] == 4.0 && v["location"] == 1) {
            road.push_back(v["enemy"].get<std::string>() + " hears it");
        }
    }
    ASSERT_GE(road.size(), 9u);
    // The board creaks under each of the player's two bodies that cross it.
    road.resize(9);
    EXPECT_EQ(road,
              (std::vector<std::string>{"Ads: no age popup, age 12", "Ads stand-in: age-restricted user true",
                                        "Ads: OnSdkInitialized", "Ads: OnInterstitialLoaded",
                                        "Ads: OnRewardedLoaded", "Grabbed Key", "sound GrabItemDefault",
                                        "announced Strong from location 1", "Guard hears it"}));
}

// The views the level's show-text reactions, cutscenes and codes look up on the game canvas.
TEST(RunnerTest, TheGameCanvasHoldsEveryHudMessageView) {
    const Json canvas =
        Json::parse(ReadText(Zundrel::Testing::SourceDir() / "data/templates/CanvasRoot.template.json"));
    std::map<int64_t, std::vector<std::string>> types;
    std::vector<int64_t> gameViews;
    for (const Json& object : canvas["objects"]) {
        for (const Json& component : object["components"]) {
            types[object["id"].get<int64_t>()].push_back(component["type"]);
            if (component["type"] == "CanvasRoot") {
                gameViews = component["fields"]["gameViews"].get<std::vector<int64_t>>();
            }
        }
    }
    std::vector<std::string> listed;
    for (const int64_t id : gameViews) {
        listed.insert(listed.end(), types[id].begin(), types[id].end());
    }
    for (const char* view : {"GameMessageView", "GameTextNofificationView", "GameNotificationView",
                             "GameHUDNotificationView", "GameHUDNotificationMessageView",
                             "MultipleLinesGameMessageView", "SubtitleView", "CounterTextView"}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), view), listed.end()) << view;
    }
}

// The rest of the second day, by the basket, before the player opens the hall door to the guard at 6129.
constexpr int kSecondDayEnd = 6069;

TEST(RunnerTest, TheFuseBoxAnswersWithItsWiredLightAndTheBombCountsDownAlarmsAndExplodesElevenSecondsLater) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kSecondDayEnd, DemoScript().string());
    std::vector<std::string> road;
    std::string selected;
    std::optional<double> countDownAt;
    std::optional<double> explosionAt;
    for (const Json& line : lines) {
        if (line["frame"].get<int64_t>() < kSecondDayFrames) {
            continue;
        }
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& v = line["values"];
        if (kind == "items" && name == "Selected") {
            selected = v["item"].get<std::string>();
        } else if (MessageOf(line) == "Clicked button E") {
            road.push_back("E on " + selected);
        } else if (kind == "checkable" && v["event"] != "RadioShocked") {  // the kitchen radio's shocks aside
            road.push_back(name + " " + v["event"].get<std::string>());
        } else if (kind == "explodables") {
            road.push_back(name + " of " + v["item"].get<std::string>());
            (name == "CountDown" ? countDownAt : explosionAt) = line["time"].get<double>();
        } else if (kind == "noise" && name == "AddNoise" &&
                   v["intensity"].get<int>() >= 2) {  // footsteps aside
            std::ostringstream noise;
            noise << "noise " << v["intensity"].get<int>() << " at " << v["position"][0].get<float>() << ","
                  << v["position"][2].get<float>();
            road.push_back(noise.str());
        } else if (kind == "sound" && v["object"] == "Bomb") {
            road.push_back("sound " + v["sound"].get<std::string>());
        } else if (MessageOf(line).rfind("GameLoop: ", 0) == 0) {
            road.push_back(MessageOf(line).substr(10));
        }
    }
    // Only the light whose wiring is done (the drawer was opened) answers: the hall's waits for the
    // cupboard. The player has walked out of the bomb's range before it goes off, and lives.
    EXPECT_EQ(road, (std::vector<std::string>{"E on FUSE_BOX", "Achieve KitchenLightOn", "E on BOMB",
                                              "CountDown of Bomb", "sound BombCountDown", "noise 4 at -2,-3",
                                              "sound BombCountDownEnd", "Fail BombArmed", "Explosion of Bomb",
                                              "sound BombExplosion"}));
    ASSERT_TRUE(countDownAt && explosionAt);
    EXPECT_NEAR(*explosionAt - *countDownAt, 11.0, 0.05) << "ten seconds of countdown and one after the end";
}

TEST(RunnerTest, LaterDaysWakeThePlayerInABedroomSetUpAndTheLivingRoomStatuesAreUsedInTheirOrder) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    // Each set-up shown between days, the event it achieves and where the player then wakes.
    std::vector<std::string> road;
    int day = 1;
    bool awaitingPose = false;
    std::string selected;
    std::vector<double> statueUses;
    std::optional<double> solvedAt;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& v = line["values"];
        if (kind == "day" && name == "start") {
            awaitingPose = day > 1;
        } else if (kind == "day" && name == "end") {
            ++day;
        } else if (kind == "puzzles" && name == "Shown") {
            road.push_back("day " + std::to_string(day) + " " + v["puzzle"].get<std::string>() + " at " +
                           v["spawn"].get<std::string>() +
                           (v["standing"].get<bool>() ? " standing" : " crouched"));
        } else if (kind == "checkable" && v["event"].get<std::string>().rfind("WokeUp", 0) == 0) {
            road.push_back(name + " " + v["event"].get<std::string>());
        } else if (kind == "player" && name == "pose" && awaitingPose) {
            awaitingPose = false;
            std::ostringstream pose;
            pose << "wakes at " << v["position"][0].get<float>() << "," << v["position"][2].get<float>()
                 << (v["standing"].get<bool>() ? " standing" : " crouched");
            road.push_back(pose.str());
        } else if (kind == "items" && name == "Selected") {
            selected = v["item"].get<std::string>();
        } else if (MessageOf(line) == "Clicked button E" && selected == "STATUE") {
            statueUses.push_back(line["time"].get<double>());
        } else if (kind == "checkable" && v["event"] == "StatuesInOrder" && name == "Achieve") {
            solvedAt = line["time"].get<double>();
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"day 2 WakeUpStanding at StandingSpawn standing",
                                              "Achieve WokeUpStanding", "wakes at 0,-2 standing",
                                              "day 3 WakeUpStanding at StandingSpawn standing",
                                              "Achieve WokeUpStanding", "wakes at 0,-2 standing"}));
    // The three statues in the right order; the puzzle is solved a second of game time after the last.
    ASSERT_EQ(statueUses.size(), 3u);
    ASSERT_TRUE(solvedAt);
    EXPECT_NEAR(*solvedAt - statueUses.back(), 1.0, 0.02);
}

TEST(RunnerTest, EachGameDrawsItsCodesAndTheThirdDayReadsTheDeskNoteAndOpensTheKeypadWith777) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    // Every game's codes at the top of its pass, the note's labels, and what the keypad made of each enter.
    std::vector<std::string> road;
    std::string studyCode;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        const Json& v = line["values"];
        if (message.rfind("Código de ", 0) == 0) {
            road.push_back(message.substr(0, message.find(':')));
            if (studyCode.empty() && message.rfind("Código de StudyCode: ", 0) == 0) {
                studyCode = message.substr(std::string("Código de StudyCode: ").size());
            }
        } else if (message.find("no acceptable code for 'KeypadCode'") != std::string::npos) {
            road.push_back("KeypadCode falls back");
        } else if (line["kind"] == "codes" && line["name"] == "LabelsShown") {
            std::string labels;
            for (const Json& label : v["labels"]) {
                labels += label.get<std::string>();
            }
            road.push_back(labels == studyCode ? "note shows the StudyCode" : "note shows " + labels);
        } else if (line["kind"] == "codes" && line["name"] == "CodeScreenEntered") {
            road.push_back("entered " + v["code"].get<std::string>());
        } else if (line["kind"] == "checkable" && v["event"] == "KeypadOpened") {
            road.push_back(line["name"].get<std::string>() + " KeypadOpened");
        }
    }
    // The keypad's code can only be 777, so the second game's draw falls back to it.
    EXPECT_EQ(studyCode.size(), 4u);
    EXPECT_EQ(road, (std::vector<std::string>{"Código de StudyCode", "Código de KeypadCode",
                                              "note shows the StudyCode", "entered 77", "entered 777",
                                              "Achieve KeypadOpened", "Código de StudyCode",
                                              "KeypadCode falls back", "Código de KeypadCode"}));
}

// The guard starts at its post in the living room and walks to the hall's west end first. The first
// day's script chooses the easy difficulty (the guard's stats give it a 60 degree cone) and walks through
// the hall door at frame 2208.
TEST(RunnerTest, TheGuardTakesItsStatsAtTheLevelStartAndChasesThePlayerWhenItSeesHimInTheHall) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 4169, DemoScript().string());
    std::vector<std::string> road;
    std::optional<int64_t> sightedAt;
    std::optional<int64_t> caughtAt;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        if (message == "GameLoop: OnStartLevel" || message.rfind("Start Angle to see is ", 0) == 0 ||
            message.find("CHANGE BEHAVIOUR") != std::string::npos) {
            road.push_back(message);
            if (!sightedAt && message == "Patrol: CHANGE BEHAVIOUR to FollowPlayer") {
                sightedAt = line["frame"].get<int64_t>();
            }
        } else if (kind == "hiding" && (name == "BeginHide" || name == "Exit")) {
            road.push_back(name + " " + line["values"]["place"].get<std::string>());
        } else if (kind == "enemy" && (name == "OnKillPlayerBegin" || name == "OnPlayerIsDead")) {
            road.push_back(name);
            caughtAt = caughtAt.value_or(line["frame"].get<int64_t>());
        }
    }
    EXPECT_EQ(road,
              (std::vector<std::string>{
                  "GameLoop: OnStartLevel", "Start Angle to see is 60",
                  "Start Angle to see is 50",                  // the charger's, shut in the storeroom
                  "Patrol: CHANGE BEHAVIOUR to FollowPlayer",  // through the door, in the hall
                  "BeginHide Wardrobe",                        // outwalked into the wardrobe
                  "FollowPlayer: CHANGE BEHAVIOUR to Patrol",  // lost at the wardrobe
                  "Exit Wardrobe",
                  // Forced half a minute after the drawer, on its patrol behind the closed living-room door.
                  "Patrol: CHANGE BEHAVIOUR to FollowPlayer", "OnKillPlayerBegin", "OnPlayerIsDead"}));
    ASSERT_TRUE(sightedAt && caughtAt);
    EXPECT_GE(*sightedAt, 2473) << "not before the hall door";
    // The patrol draws from the run's one seeded random source, after the level codes of the game, so
    // where the guard stands then moves with them; the player is through the door or in it.
    EXPECT_GT(PoseAt(lines, *sightedAt).z, 5.0f) << "the player is at the hall door when the guard sees him";
    EXPECT_GT(PoseAt(lines, *caughtAt).x, 6.0f) << "caught in the living room, by the statues";
}

// The charger's script: the bomb set off, then the storeroom opened beside it; the charger inside sees the
// player, tackles and stuns him, and the blast ends the day.
TEST(RunnerTest, TheStoreroomChargerTacklesAndStunsThePlayerAndNoTackleOutlivesTheDay) {
    TempFolder temp;
    const std::vector<Json> lines =
        RunTheDemo(temp, 3111, (Zundrel::Testing::SourceDir() / "data/input/Charger.input").string());
    std::vector<std::string> road;
    std::optional<int64_t> tackledAt;
    std::optional<int64_t> endedAt;
    float drawnSeconds = 0.0f;
    bool dayOver = false;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const int64_t frame = line["frame"].get<int64_t>();
        if (kind == "day") {
            dayOver = name == "end";
            road.push_back("day " + name);
        } else if (kind == "door" && name == "Open" && line["values"]["door"] != "LivingRoomDoor") {
            // Not the guard's on its patrol.
            road.push_back("open " + line["values"]["door"].get<std::string>());
        } else if (kind == "enemy" && (name == "Tackle" || name == "EndTackle" || name == "TackleStun")) {
            EXPECT_FALSE(dayOver) << name << " at frame " << frame << " after the enemies were stopped";
            road.push_back(name);
            if (name == "Tackle" && !tackledAt) {
                tackledAt = frame;
                drawnSeconds = line["values"]["seconds"].get<float>();
            } else if (name == "EndTackle" && !endedAt) {
                endedAt = frame;
            }
        } else if (message == "Patrol: CHANGE BEHAVIOUR to FollowPlayer" && tackledAt && !endedAt) {
            road.push_back("sighted");
        } else if (kind == "death") {
            road.push_back("death");
        }
    }
    // The stun sends the charger back to patrol, where it sights the stunned player again.
    EXPECT_EQ(road,
              (std::vector<std::string>{"day start", "open StoreroomDoor", "Tackle", "sighted", "TackleStun",
                                        "sighted", "EndTackle", "death", "day end", "day start"}));
    ASSERT_TRUE(tackledAt && endedAt);
    EXPECT_GE(drawnSeconds, 1.5f);
    EXPECT_LE(drawnSeconds, 2.5f);
    // Frames of 1/60 s: the end comes at the first frame past the drawn time.
    EXPECT_NEAR(static_cast<double>(*endedAt - *tackledAt) / 60.0, drawnSeconds, 1.5 / 60.0);
}

// The third day: the player takes the old shoe by the hall door (the key drops) and throws it at the guard
// coming through at frame 7919. The guard is stunned where it stands, its AI off for its stun time and the
// hitter's three seconds, then walks and hunts again and catches him.
TEST(RunnerTest, AShoeThrownAtTheGuardStunsItFiveSecondsBeforeItHuntsAgain) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    constexpr int64_t kThrow = 7919;
    std::vector<std::string> road;
    std::optional<double> hitAt;
    std::optional<double> backAt;
    std::optional<Json> stunnedAt;    // the guard's first pose after the hit
    std::optional<Json> huntingFrom;  // and its first once its AI is back
    for (const Json& line : lines) {
        if (line["frame"].get<int64_t>() < kThrow) {
            continue;
        }
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const std::string message = MessageOf(line);
        if (kind == "items" && name == "Dropped") {
            road.push_back("dropped " + line["values"]["item"].get<std::string>());
        } else if (kind == "enemy" && name == "HitByItem") {
            road.push_back("hit by an item for " + line["values"]["seconds"].dump());
            hitAt = line["time"].get<double>();
        } else if (kind == "enemy" && (name == "AIOff" || name == "AIOn" || name == "OnKillPlayerBegin")) {
            road.push_back(name);
        } else if (message == "Enable AI") {
            road.push_back(message);
            backAt = line["time"].get<double>();
        } else if (kind == "enemy" && name == "pose" && hitAt) {
            std::optional<Json>& pose = backAt ? huntingFrom : stunnedAt;
            pose = pose.value_or(line["values"]["position"]);
        }
    }
    ASSERT_GE(road.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(road.begin(), road.begin() + 6),
              (std::vector<std::string>{"dropped Shoe", "hit by an item for 2.0", "AIOff", "Enable AI",
                                        "AIOn", "OnKillPlayerBegin"}));
    ASSERT_TRUE(hitAt && backAt);
    EXPECT_NEAR(*backAt - *hitAt, 3.0 + 2.0, 0.05) << "the hitter's 3 s plus the shoe's stun time";
    ASSERT_TRUE(stunnedAt && huntingFrom);
    EXPECT_LT((*huntingFrom)[2].get<float>(), (*stunnedAt)[2].get<float>() - 0.2f)
        << "it walks on towards the player once the AI is back";
}

TEST(RunnerTest, TheGuardWalksFromWaypointToWaypointBetweenTheHallAndTheLivingRoom) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 3953, DemoScript().string());
    std::vector<std::string> zones;
    std::vector<std::pair<std::string, Json>> waypoints;  // zone and position of each patrol destination
    std::vector<Json> poses;
    for (const Json& line : lines) {
        EXPECT_THAT(MessageOf(line), ::testing::Not(HasSubstr("MAL: no se ha podido asignar el path")));
        if (line["kind"] != "enemy" || line["values"]["enemy"] != "Guard") {
            continue;
        }
        if (line["name"] == "EnterZone") {
            zones.push_back(line["values"]["zone"].get<std::string>());
        } else if (line["name"] == "PatrolTo") {
            waypoints.emplace_back(line["values"]["zone"].get<std::string>(), line["values"]["position"]);
        } else if (line["name"] == "pose") {
            poses.push_back(line["values"]["position"]);
        }
    }
    // Placed at its post in the living room, then through the doorway and back, more than once.
    ASSERT_GE(zones.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(zones.begin(), zones.begin() + 4),
              (std::vector<std::string>{"LivingRoomZone", "HallZone", "LivingRoomZone", "HallZone"}));
    // It stood at a waypoint of each zone on its way: some pose lies within the arrival reach of one. Behind
    // the living room's door, noises and the player pull it away from its patrol destinations there before it
    // arrives, so its post (a waypoint of the living room's zone too) counts.
    waypoints.emplace_back("LivingRoomZone", Json::array({9.0f, 0.0f, 10.0f}));
    const auto reached = [&](const std::string& zone) {
        for (const auto& [name, at] : waypoints) {
            for (const Json& pose : poses) {
                const float dx = pose[0].get<float>() - at[0].get<float>();
                const float dz = pose[2].get<float>() - at[2].get<float>();
                if (name == zone && std::sqrt(dx * dx + dz * dz) < 0.7f) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(reached("HallZone"));
    EXPECT_TRUE(reached("LivingRoomZone"));
    EXPECT_GT(poses.size(), 20u) << "it walks the whole day";
}

// On its first way to the hall the guard meets the closed living-room door: it pushes it open without a
// noise, crosses, and once it has left the doorway closes it behind, silently too. At the hall's west end
// it walks crouched under the low beam, at its crouching pace, and stands up past it.
TEST(RunnerTest, TheGuardOpensTheLivingRoomDoorSilentlyClosesItBehindAndCrouchesUnderTheHallBeam) {
    TempFolder temp;
    // Before the player reaches the door (the hall door's noise at 2433 is not this door's).
    const std::vector<Json> lines = RunTheDemo(temp, 2526, DemoScript().string());
    std::vector<std::string> road;
    float guardX = 0.0f;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& v = line["values"];
        if (kind == "enemy" && v["enemy"] == "Guard" && name == "pose") {
            guardX = v["position"][0].get<float>();
        } else if (kind == "door" && v["door"] == "LivingRoomDoor") {
            road.push_back(name + (guardX < 6.0f ? " from the hall side" : " from the living room side"));
        } else if (kind == "noise" && name == "AddNoise" &&
                   std::hypot(v["position"][0].get<float>() - 6.0f, v["position"][2].get<float>() - 8.5f) <
                       1.5f) {
            road.push_back("noise at the door");
        } else if (kind == "enemy" && v["enemy"] == "Guard" && (name == "Crouch" || name == "StandUp")) {
            std::ostringstream pace;
            pace << name << " at " << v["speed"].get<float>() << " m/s";
            road.push_back(pace.str());
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"StandUp at 1 m/s",  // each start of the AI stands it up
                                              "Open from the living room side", "Close from the hall side",
                                              "Crouch at 0.6 m/s", "StandUp at 1 m/s"}))
        << "no noise from either push; the easy guard's crouching pace under the beam, its walk past it";
}

TEST(RunnerTest, RunsADeveloperToolOnTheLoadedGameAndListsTheToolsForAnUnknownName) {
    TempFolder temp;
    const std::string user = (temp.path() / "user").string();
    const RunOutput wipe = RunWith({"--headless", "--user-data", user, "--dev-tool", "delete-prefs"});
    EXPECT_EQ(wipe.exitCode, 0) << wipe.err;
    EXPECT_THAT(wipe.out, HasSubstr("delete-prefs: every entry of"));

    const RunOutput unknown = RunWith({"--headless", "--user-data", user, "--dev-tool", "no-such-tool"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_THAT(unknown.out, HasSubstr("find-trigger-colliders"));
}

// A module file the runner sealed in the user folder, opened with the per-install key beside it (any
// AES-256-ECB + Base64 tool given the key does the same); null when it does not open.
Json OpenSavedModule(const fs::path& user, const std::string& file) {
    const std::string key = ReadText(user / "Kd3tPw9ZbN2qLx7VmR4sHy6JcF8gTa1E");
    const auto sealed = Engine::Crypto::Base64Decode(ReadText(user / file));
    if (!sealed.Ok()) {
        ADD_FAILURE() << file << " is not Base64";
        return {};
    }
    const auto plain = Engine::Crypto::Aes256EcbDecrypt(Engine::Crypto::AsBytes(key), sealed.Value());
    if (!plain.Ok()) {
        ADD_FAILURE() << file << " does not open with the install key";
        return {};
    }
    return Json::parse(
        std::string(reinterpret_cast<const char*>(plain.Value().data()), plain.Value().size()));
}

TEST(RunnerTest, ASavedModuleIsAnEncryptedFileThatTheInstallKeyOpens) {
    TempFolder data;
    data.Write("build.json", R"(["scenes/Saves.scene.json"])");
    const fs::path source = Zundrel::Testing::SourceDir();
    fs::create_directories(data.path() / "settings");
    fs::copy_file(source / "tests/data/foundation/scenes/Saves.scene.json",
                  data.path() / "scenes/Saves.scene.json");
    fs::copy_file(source / "data/settings/SaveCipher.asset.json",
                  data.path() / "settings/SaveCipher.asset.json");
    const fs::path user = data.path() / "user";

    const fs::path trace = data.path() / "trace.jsonl";
    const RunOutput run = RunWith({"--headless", "--frames", "3", "--data", data.path().string(),
                                   "--user-data", user.string(), "--trace", trace.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // The key has its own owner-only file.
    const std::string key = ReadText(user / "Kd3tPw9ZbN2qLx7VmR4sHy6JcF8gTa1E");
    ASSERT_EQ(key.size(), 32u);
    // Neither key is ever written where logs go: the trace, the console.
    const std::string builtIn =
        Json::parse(ReadText(source / "data/settings/SaveCipher.asset.json"))["fields"]["defaultKey"];
    for (const std::string& secret : {builtIn, key}) {
        EXPECT_EQ(ReadText(trace).find(secret), std::string::npos);
        EXPECT_EQ(run.out.find(secret), std::string::npos);
        EXPECT_EQ(run.err.find(secret), std::string::npos);
    }
    EXPECT_EQ(fs::status(user / "Kd3tPw9ZbN2qLx7VmR4sHy6JcF8gTa1E").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(OpenSavedModule(user, "SceneSaves.json").contains("serializedStoredIntData"));
}

// The demo keeps its currencies in an encrypted module file beside the preferences, a new player's
// coins stored at once.
TEST(RunnerTest, TheDemoLeavesItsEncryptedCurrenciesBesideItsPreferences) {
    TempFolder temp;
    RunTheDemo(temp, 200);
    const fs::path user = temp.path() / "user";
    EXPECT_TRUE(fs::exists(user / "preferences.json"));
    const Json record = OpenSavedModule(user, "Currencies.json");
    ASSERT_TRUE(record.contains("serializedStoredIntData"));
    std::map<std::string, int> stored;
    for (const Json& value : record["serializedStoredIntData"]) {
        stored[value["m_fullLabel"].get<std::string>()] = value["m_storedValue"].get<int>();
    }
    EXPECT_EQ(stored, (std::map<std::string, int>{{"Currencies_Coins", 0}}));
}

// Broken build settings of the save cipher are a data error like a broken scene: logged, exit status 1.
TEST(RunnerTest, AMalformedSaveCipherSettingsAssetEndsTheRunWithOne) {
    TempFolder data;
    data.Write("build.json", R"(["scenes/Saves.scene.json"])");
    const fs::path source = Zundrel::Testing::SourceDir();
    fs::copy_file(source / "tests/data/foundation/scenes/Saves.scene.json",
                  data.path() / "scenes/Saves.scene.json");
    data.Write("settings/SaveCipher.asset.json",
               R"({ "type": "SaveCipherSettings", "fields": { "defaultKey": 1e400 } })");
    const fs::path trace = data.path() / "trace.jsonl";
    const RunOutput run =
        RunWith({"--headless", "--frames", "30", "--data", data.path().string(), "--user-data",
                 (data.path() / "user").string(), "--trace", trace.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(
        ReadText(trace).find("save cipher: cannot read the build settings: settings/SaveCipher.asset.json"),
        std::string::npos);
}

// One running game per data folder: a second one on a folder already held says so and stops.
TEST(RunnerTest, ASecondGameOnAHeldDataFolderIsRefused) {
    TempFolder user;
    Engine::Result<Engine::DataDirectoryLock> first = Engine::DataDirectoryLock::Acquire(user.path());
    ASSERT_TRUE(first.Ok()) << first.Error();
    const RunOutput second = RunWith({"--headless", "--frames", "1", "--user-data", user.path().string()});
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_THAT(second.err, ::testing::HasSubstr("is in use by another running game"));
}

TEST(RunnerTest, SettingsWrittenByOneRunAreReadBackByTheNext) {
    TempFolder temp;
    const fs::path user = temp.path() / "user";
    const std::vector<std::string> run = {"--headless", "--frames", "200", "--user-data", user.string()};
    ASSERT_EQ(RunWith(run).exitCode, 0);
    std::map<std::string, Json> first = StoredSettings(user / "preferences.json");
    EXPECT_EQ(first["Initialized"], 1);
    EXPECT_EQ(first["Zundrel_Quality"], 1);
    EXPECT_FLOAT_EQ(first["Zundrel_Music"].get<float>(), 0.5f);

    // The player changed two settings; the next run must keep them rather than lay out the first-run values.
    Json store = Json::parse(ReadText(user / "preferences.json"));
    for (Json& entry : store["entries"]) {
        if (entry["key"] == "Zundrel_Music") {
            entry["float"] = 0.25;
        } else if (entry["key"] == "Zundrel_Quality") {
            entry["int"] = 2;
        }
    }
    std::ofstream(user / "preferences.json") << store.dump(2);
    ASSERT_EQ(RunWith(run).exitCode, 0);
    std::map<std::string, Json> second = StoredSettings(user / "preferences.json");
    EXPECT_FLOAT_EQ(second["Zundrel_Music"].get<float>(), 0.25f);
    EXPECT_EQ(second["Zundrel_Quality"], 2);
    EXPECT_EQ(second.size(), first.size());
}

// On the first day, on the keyboard, the script pauses: the pause screen tells the difficulty and the lives
// left and shows the hearts, the music slider pulled to 0.8 sets the music volume and is stored, and game
// time stands still until continue.
TEST(RunnerTest, ThePauseScreenTellsTheModeAndLivesAndItsMusicSliderSetsTheVolume) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kDemoScriptFrames, DemoScript().string());
    std::vector<std::string> road;
    std::optional<double> pausedAt;
    std::optional<double> pulledAt;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        if (message == "Pausegame") {
            pausedAt = line["time"].get<double>();
        } else if (message.rfind("Pause screen: ", 0) == 0) {
            road.push_back(message);
        } else if (pausedAt && line["kind"] == "audio" && line["name"] == "MusicVolume") {
            road.push_back("music " + line["values"]["volume"].dump());
            pulledAt = line["time"].get<double>();
        } else if (line["kind"] == "text" && line["name"] == "PauseHeartsCount") {
            road.push_back("hearts " + line["values"]["text"].get<std::string>());
        }
    }
    // The slider loads the stored 0.5 when the screen first shows, then the pull.
    EXPECT_EQ(road, (std::vector<std::string>{"Pause screen: '- Fácil -', 'Te quedan 3 vidas'", "music 0.5",
                                              "hearts 3", "music 0.8"}));
    ASSERT_TRUE(pausedAt && pulledAt);
    EXPECT_DOUBLE_EQ(*pulledAt, *pausedAt) << "no game time passes while paused";
    EXPECT_FLOAT_EQ(StoredSettings(temp.path() / "user" / "preferences.json")["Zundrel_Music"].get<float>(),
                    0.8f);
}

// After the third death: the game-over screen, its title and subtitle, up for 9 s of game time once shown;
// before, each later day's curtain told the lives left.
TEST(RunnerTest, TheGameOverScreenStaysUpNineSecondsAndTheDaysCurtainTellsTheLivesLeft) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    std::vector<std::string> road;
    std::optional<double> shownAt;
    std::optional<double> hiddenAt;
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        if (message.rfind("Transition title ", 0) == 0) {
            road.push_back(message);
        } else if (line["kind"] == "text" && line["name"].get<std::string>().rfind("GameOver", 0) == 0) {
            road.push_back(line["name"].get<std::string>() + " '" +
                           line["values"]["text"].get<std::string>() + "'");
        } else if (message == "Show View after Tween GameOver, Paused = False") {
            shownAt = line["time"].get<double>();
        } else if (message == "Hide View GameOver") {
            hiddenAt = line["time"].get<double>();
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "Transition title 'Te quedan 2 vidas' / ''",
                        "Transition title 'Te quedan 1 vidas' / ''", "GameOverTitle 'Fin de la partida'",
                        "GameOverSubtitle 'El guardia te ha atrapado por última vez'"}));
    ASSERT_TRUE(shownAt && hiddenAt);
    EXPECT_NEAR(*hiddenAt - *shownAt, 9.0, 1e-3);
}

TEST(RunnerTest, TheSameRunWritesTheSameTrace) {
    TempFolder temp;
    const fs::path first = temp.path() / "first.jsonl";
    const fs::path second = temp.path() / "second.jsonl";
    ASSERT_EQ(RunWith({"--headless", "--frames", "8", "--seed", "7", "--trace", first.string()}).exitCode, 0);
    ASSERT_EQ(RunWith({"--headless", "--frames", "8", "--seed", "7", "--trace", second.string()}).exitCode,
              0);
    EXPECT_EQ(ReadText(first), ReadText(second));
    EXPECT_FALSE(ReadText(first).empty());
}

TEST(RunnerTest, TheGameCanQuitWithItsOwnCode) {
    TempFolder data;
    data.Write("build.json", R"(["scenes/Only.scene.json"])");
    data.Write("scenes/Only.scene.json",
               R"({ "objects": [ { "id": 1, "name": "Stop", "components": [
                    { "type": "QuitAfterFrames", "fields": { "frames": 3, "exitCode": 7 } } ] } ] })");
    const fs::path trace = data.path() / "trace.jsonl";
    const RunOutput run = RunWith({"--headless", "--data", data.path().string(), "--trace", trace.string()});
    EXPECT_EQ(run.exitCode, 7) << run.err;
    const std::vector<Json> lines = ReadTrace(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["values"]["frames"], 3) << "without --frames the run lasts until the quit";
}

struct BadData {
    const char* label;
    const char* build;
    const char* launcher;
    const char* error;
};

class RunnerDataErrorTest : public ::testing::TestWithParam<BadData> {};

TEST_P(RunnerDataErrorTest, PrintsTheLoadErrorAndExitsWithOne) {
    const BadData& c = GetParam();
    TempFolder data;
    if (c.build != nullptr) {
        data.Write("build.json", c.build);
    }
    data.Write("scenes/Launcher.scene.json", c.launcher);
    data.Write("scenes/Next.scene.json",
               R"({ "objects": [ { "id": 1, "name": "Wreck", "components": [ { "type": "Nope" } ] } ] })");
    const fs::path trace = data.path() / "trace.jsonl";
    const RunOutput run =
        RunWith({"--headless", "--frames", "10", "--data", data.path().string(), "--trace", trace.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    BadData, RunnerDataErrorTest,
    ::testing::Values(
        BadData{"no_build_list", nullptr, "{}", "build.json: cannot open the file"},
        BadData{"build_list_not_a_list", R"({"scenes": []})", "{}",
                "build.json: expected a list of scene paths"},
        BadData{"launcher_missing", R"(["scenes/Gone.scene.json"])", "{}",
                "scenes/Gone.scene.json: cannot open"},
        BadData{
            "unknown_component", R"(["scenes/Launcher.scene.json"])",
            R"({ "objects": [ { "id": 1, "name": "Boot", "components": [ { "type": "Teleporter" } ] } ] })",
            "scenes/Launcher.scene.json: object 'Boot': field 'components[0].type': unknown component type"},
        BadData{"wrong_field", R"(["scenes/Launcher.scene.json"])",
                R"({ "objects": [ { "id": 1, "name": "Boot", "components": [
                     { "type": "QuitAfterFrames", "fields": { "frames": "many" } } ] } ] })",
                "scenes/Launcher.scene.json: object 'Boot': field 'QuitAfterFrames.frames': expected a whole "
                "number"},
        BadData{"later_scene_broken", R"(["scenes/Launcher.scene.json", "scenes/Next.scene.json"])",
                R"({ "objects": [ { "id": 1, "name": "Boot", "components": [
                     { "type": "LoadSceneAfterFrames", "fields": { "frames": 1, "scene": "Next" } } ] } ] })",
                "scenes/Next.scene.json: object 'Wreck': field 'components[0].type'"}),
    [](const ::testing::TestParamInfo<BadData>& p) { return std::string(p.param.label); });

TEST(RunnerTest, ParsesItsOptions) {
    const auto parsed = ParseOptions({"--headless", "--step", "0.02", "--frames", "30", "--seed", "99",
                                      "--trace", "t.jsonl", "--data", "/d", "--user-data", "/u"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const RunnerOptions& o = parsed.Value();
    EXPECT_TRUE(o.headless);
    EXPECT_FLOAT_EQ(o.step, 0.02f);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.seed, 99u);
    EXPECT_EQ(o.tracePath, "t.jsonl");
    EXPECT_EQ(o.dataFolder, "/d");
    EXPECT_EQ(o.userData, "/u");
    const auto shots = ParseOptions({"--screenshot", "30:a.png", "--screenshot", "7:dir/b:c.png"});
    ASSERT_TRUE(shots.Ok()) << shots.Error();
    EXPECT_EQ(shots.Value().screenshots, (std::vector<Screenshot>{{30, "a.png"}, {7, "dir/b:c.png"}}));

    const auto defaults = ParseOptions({});
    ASSERT_TRUE(defaults.Ok());
    EXPECT_FLOAT_EQ(defaults.Value().step, 1.0f / 60.0f);
    EXPECT_FALSE(defaults.Value().frames.has_value());
    EXPECT_TRUE(fs::exists(defaults.Value().dataFolder / "build.json")) << "the project's data folder";

    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames expects a whole number"},
        {{"--frames", "12x"}, "--frames expects a whole number"},
        {{"--step", "0"}, "--step expects seconds above 0"},
        {{"--step", "nan"}, "--step expects seconds above 0"},
        {{"--seed", "-1"}, "--seed expects a whole number"},
        {{"--trace", ""}, "--trace needs a value"},
        {{"--screenshot", "12"}, "--screenshot expects FRAME:FILE"},
        {{"--screenshot", "0:a.png"}, "--screenshot expects FRAME:FILE"},
        {{"--screenshot", "5:"}, "--screenshot expects FRAME:FILE"},
        {{"--headless", "--screenshot", "5:a.png"}, "cannot be used with --headless"},
    };
    for (const auto& [arguments, error] : bad) {
        const auto result = ParseOptions(arguments);
        ASSERT_FALSE(result.Ok()) << arguments.front();
        EXPECT_THAT(result.Error(), HasSubstr(error));
    }
}

TEST(RunnerTest, ReplaysAnInputScriptAndRefusesABadOne) {
    TempFolder temp;
    temp.Write("good.input", "# jump twice\nframe 2 key down Space\nframe 3 key up Space\n");
    temp.Write("bad.input", "frame 2 key down Space\nframe 3 key sideways Space\n");
    const RunOutput good =
        RunWith({"--headless", "--frames", "4", "--input", (temp.path() / "good.input").string()});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    const RunOutput bad =
        RunWith({"--headless", "--frames", "4", "--input", (temp.path() / "bad.input").string()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_THAT(bad.err, HasSubstr("bad.input:2: expected 'down' or 'up'")) << "the file and the line";
    const RunOutput missing =
        RunWith({"--headless", "--frames", "1", "--input", (temp.path() / "none.input").string()});
    EXPECT_EQ(missing.exitCode, 1);
}

TEST(RunnerTest, ShowsItsHelpAndRefusesWhatItCannotDo) {
    const RunOutput help = RunWith({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--data", "--headless", "--step", "--frames", "--seed", "--trace", "--user-data", "--input"}) {
        EXPECT_THAT(help.out, HasSubstr(option));
    }
    const RunOutput bad = RunWith({"--frames", "x"});
    EXPECT_EQ(bad.exitCode, 2);
    const RunOutput trace = RunWith({"--headless", "--frames", "1", "--trace", "/nonexistent-dir/t.jsonl"});
    EXPECT_EQ(trace.exitCode, 2);
    EXPECT_THAT(trace.err, HasSubstr("cannot write the trace file"));
}

// The guard's level-scripting reactions over the whole game: each chase achieves "GuardChasing" and sends
// the hall's cat away, each end (a kill, a stun) fails it and brings the cat back; the attack clip achieves
// "GuardKill" at each kill; half a minute after the drawer opens the guard is forced into the chase it is in
// (a fresh chase draws nothing from the random source, so the scripted catches keep their frames).
TEST(RunnerTest, TheGuardsChasesShowInTheirEventAndTheCatItsKillsInItsClipAndTheDrawerForcesAChase) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, kOneGameFrames, DemoScript().string());
    std::vector<std::string> road;
    bool chasing = false;            // "GuardChasing" achieved and not failed since (each end fails it twice)
    std::optional<double> drawerAt;  // game time: the script pauses between the two
    std::optional<double> forcedAt;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& values = line["values"];
        if (MessageOf(line) == "Patrol: CHANGE BEHAVIOUR to FollowPlayer") {
            road.push_back("chase");
        } else if (kind == "checkable" && values["event"] == "GuardChasing" &&
                   (name == "Achieve") != chasing) {
            chasing = !chasing;
            road.push_back(chasing ? "chasing achieved" : "chasing failed");
        } else if (kind == "checkable" && values["event"] == "GuardKill") {
            road.push_back(name + " GuardKill");
        } else if (kind == "checkable" && values["event"] == "DrawerOpened") {
            drawerAt = line["time"].get<double>();
            road.push_back("drawer");
        } else if (kind == "reactions" && values["object"] == "HallCat") {
            road.push_back(name == "ObjectOff" ? "cat off" : "cat on");
        } else if (kind == "enemy" && name == "ForcedBehaviour") {
            forcedAt = line["time"].get<double>();
            road.push_back("forced " + values["state"].get<std::string>() + " on " +
                           values["event"].get<std::string>());
        } else if (kind == "enemy" && (name == "OnKillPlayerBegin" || name == "OnPlayerIsDead")) {
            road.push_back(name);
        }
    }
    const std::vector<std::string> kill = {"OnKillPlayerBegin", "cat on", "chasing failed",
                                           "Achieve GuardKill", "OnPlayerIsDead"};
    std::vector<std::string> expected = {
        "drawer", "chase", "cat off", "chasing achieved", "cat on", "chasing failed",
        // Behind the closed living-room door the guard is still on its
        // patrol when the drawer's chase is forced on it.
        "forced FollowPlayer on DrawerOpened", "chase", "cat off", "chasing achieved"};
    expected.insert(expected.end(), kill.begin(), kill.end());
    expected.insert(expected.end(), {"chase", "cat off", "chasing achieved"});  // the second day
    expected.insert(expected.end(), kill.begin(), kill.end());
    // The third day's shoe stuns the guard mid-chase: the AI goes off and on again, and so does the chase.
    expected.insert(expected.end(), {"chase", "cat off", "chasing achieved", "cat on", "chasing failed",
                                     "cat off", "chasing achieved"});
    expected.insert(expected.end(), kill.begin(), kill.end());
    EXPECT_EQ(road, expected);
    ASSERT_TRUE(drawerAt && forcedAt);
    EXPECT_NEAR(*forcedAt - *drawerAt, 31.5, 2.0 / 60.0) << "its delay of game time";
}

int RunExecutable(const std::string& arguments) {
    const int status =
        std::system((std::string(ZUNDREL_EXECUTABLE) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RunnerTest, TheExecutableRunsHeadlessAndRefusesBadOptions) {
    TempFolder temp;
    const fs::path trace = temp.path() / "trace.jsonl";
    // A user-data folder of its own: the default one may be held by another run (status 3).
    const std::string userData = " --user-data " + (temp.path() / "user").string();
    EXPECT_EQ(RunExecutable("--headless --frames 5 --trace " + trace.string() + userData), 0);
    EXPECT_FALSE(ReadTrace(trace).empty());
    EXPECT_EQ(RunExecutable("--bogus"), 2);
    EXPECT_EQ(RunExecutable("--headless --frames 1 --data " + temp.path().string() + userData), 1)
        << "no build list there";
}

// The radar's game, tapped on the real hints screen: unlocking the hammer's radar switches it on, the trace
// counts the metres down as the player walks to it, and the hammer's cheat closes the screen, achieves its
// event and hands the hammer over with the pause button hidden meanwhile. The first visit pauses the game,
// stores each unlock (the radar's and the description's) and resumes the game on closing.
TEST(RunnerTest, TheHammersRadarCountsDownAndItsCheatHandsItOverBehindTheHiddenPauseButton) {
    TempFolder temp;
    const std::vector<Json> lines =
        RunTheDemo(temp, 2100, (Zundrel::Testing::SourceDir() / "data/input/Radar.input").string());
    std::vector<std::string> road;
    std::vector<int> meters;
    std::vector<std::string> firstVisit;  // from opening the screen to the game resumed
    const auto visiting = [&firstVisit] { return firstVisit.empty() || firstVisit.back() != "resumed"; };
    for (const Json& line : lines) {
        const std::string message = MessageOf(line);
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        if (visiting()) {
            if (message == "OpenHintsView!") {
                firstVisit.push_back("open");
            } else if (message == "Show View before Tween HintsScreen, Paused = True") {
                firstVisit.push_back("paused");
            } else if (kind == "hints" && name == "HintPanelUnlocked") {
                firstVisit.push_back("unlocked " + line["values"]["panel"].get<std::string>());
            } else if (kind == "hints" && name == "HintsRecordStored") {
                firstVisit.push_back("stored");
            } else if (message == "Hide View after Tween HintsScreen, Paused = False") {
                firstVisit.push_back("resumed");
            }
        }
        if (message == "OpenHintsView!") {
            road.push_back("screen opens");
        } else if (message == "Hide View HintsScreen") {
            road.push_back("screen closes");
        } else if (kind == "radar" && name == "RadarOn") {
            road.push_back("radar on " + line["values"]["element"].get<std::string>());
        } else if (kind == "radar" && name == "RadarDistance") {
            meters.push_back(line["values"]["meters"].get<int>());
        } else if (kind == "cheat") {
            road.push_back(name);
        } else if (kind == "checkable" && name == "Achieve" && line["values"]["event"] == "HammerCheated") {
            road.push_back("achieve HammerCheated");
        } else if (kind == "items" && name == "Grabbed") {
            road.push_back("grabbed " + line["values"]["item"].get<std::string>());
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"screen opens", "radar on Hammer", "screen closes",
                                              "screen opens", "screen closes", "Cheat", "PauseButtonHidden",
                                              "achieve HammerCheated", "grabbed Hammer", "PauseButtonShown",
                                              "CheatDone"}));
    EXPECT_EQ(firstVisit, (std::vector<std::string>{"open", "paused", "unlocked HintItemRadar", "stored",
                                                    "unlocked HintItemDescription", "stored", "resumed"}));
    ASSERT_GE(meters.size(), 3u);
    EXPECT_GE(meters.front(), 4);
    EXPECT_LE(meters.back(), 1);
    EXPECT_TRUE(std::is_sorted(meters.rbegin(), meters.rend())) << "the distance only shrinks";
}

// The route hints of the demo's Route0: the widget under the hints button shows the drawer's hint locked; a
// tap on its unlock button asks for the "UnlockRouteHint" reward, which unlocks it and points the route radar
// at its target; opening the drawer completes it and the mission moves on to the hammer.
TEST(RunnerTest, TheRouteHintIsUnlockedByARewardAndTheOpenedDrawerMovesTheMissionOn) {
    TempFolder temp;
    const std::vector<Json> lines = RunTheDemo(temp, 1900, DemoScript().string());
    std::vector<std::string> road;
    for (const Json& line : lines) {
        const std::string kind = line["kind"].get<std::string>();
        const std::string name = line["name"].get<std::string>();
        const Json& values = line["values"];
        if (kind == "routeHints" && name == "RouteHint") {
            road.push_back(values["hint"].get<std::string>() +
                           (values["unlocked"].get<bool>() ? " unlocked" : " locked"));
        } else if (kind == "routeHints" && name == "RouteHintReward") {
            road.push_back("reward " + values["placement"].get<std::string>());
        } else if (kind == "routeHints" && name == "RouteRadar") {
            road.push_back("radar " + values["element"].get<std::string>());
        } else if (kind == "checkable" && name == "Achieve" && values["event"] == "DrawerOpened") {
            road.push_back("DrawerOpened");
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"OpenTheDrawer locked", "reward UnlockRouteHint",
                                              "OpenTheDrawer unlocked", "radar Hammer", "DrawerOpened",
                                              "FindTheHammer locked"}));
}

// The demo's hint volume on the tutorial's walk and the rooms' banner: the puzzle's hint event while the
// player stands in the volume, the analytics event with the game mode and lives on leaving it, the banner in
// each room the player reaches, the launcher's events with their common parameters, and the hint record
// stored at start. The analytics credentials come from a local file; neither key nor addresses appear.
TEST(RunnerTest, TheTutorialWalkCrossesAHintVolumeAndTheRoomsBannersWithTheRealAnalytics) {
    TempFolder temp;
    const std::string key = "demo-analytics-key-7f3a";
    temp.Write("analytics.json", R"({"appKey": ")" + key + R"(", "devURL": "https://dev.invalid/)" + key +
                                     R"(", "liveURL": "https://live.invalid/)" + key + R"("})");
    setenv("ZUNDREL_ANALYTICS_CONFIG", (temp.path() / "analytics.json").c_str(), 1);
    const fs::path trace = temp.path() / "trace.jsonl";
    const RunOutput run = RunWith({"--headless", "--frames", "2700", "--trace", trace.string(), "--input",
                                   DemoScript().string(), "--user-data", (temp.path() / "user").string()});
    unsetenv("ZUNDREL_ANALYTICS_CONFIG");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> lines = ReadTrace(trace);

    std::vector<std::string> road;
    for (const Json& line : lines) {
        const std::string kind = line["kind"];
        const std::string name = line["name"];
        const std::string message = MessageOf(line);
        if (kind == "analytics" && (name == "StartSession" || name == "HintZone_DrawerLeft")) {
            road.push_back(name + " " + line["values"]["parameters"].dump());
        } else if (kind == "hints" && name == "HintsData") {
            road.push_back("HintsData " + line["values"]["action"].get<std::string>());
        } else if (message.find("Hint Event HintPuzleAtHand") != std::string::npos) {
            road.push_back(message);
        } else if (kind == "location" && name == "banner") {
            road.push_back("banner " + line["values"]["location"].get<std::string>());
        }
    }
    EXPECT_EQ(road,
              (std::vector<std::string>{
                  "HintsData stored",  // the first run's fresh record, as the launcher starts
                  R"(StartSession {"VersionCode":1,"DebugAds":false,"Language":"English"})",
                  "HintsData stored",   // the game's start clears the cheat and radar flags
                  "banner Dormitorio",  // the player wakes in the bedroom
                  "Achieve Hint Event HintPuzleAtHand for puzle Drawer",
                  "Fail Hint Event HintPuzleAtHand for puzle Drawer",
                  R"(HintZone_DrawerLeft {"GameMode":"Easy","Lifes":3,"VersionCode":1,"DebugAds":false,)"
                  R"("CurrentLifes":3,"Route":0,"Language":"Spanish"})",  // the menu's settings chose Spanish
                  "banner Recibidor",
                  "banner Sal\u00f3n",
              }));
    const std::string stored = ReadText(temp.path() / "user" / "preferences.json");
    EXPECT_THAT(stored, HasSubstr("HintsData"));
    EXPECT_THAT(stored, HasSubstr(R"(\"puzleName\":\"Drawer\")"));
    for (const Json& line : lines) {
        EXPECT_EQ(line.dump().find(key), std::string::npos) << line.dump();
    }
    EXPECT_EQ(run.out.find(key), std::string::npos);
    EXPECT_EQ(run.err.find(key), std::string::npos);
}

}  // namespace
}  // namespace Zundrel::App
