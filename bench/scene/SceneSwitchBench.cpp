/*
 * Compares a full scene switch with the least work it could need, which is reading and parsing the
 * scene's JSON. Scene files of a chosen size are generated into a temporary folder, loaded in turn
 * through the asset database and scene manager, and removed at the end. The switch benchmark also
 * times the bare parse in the same run and reports the ratio, which depends less on the speed of
 * the machine than the raw times do.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::Engine {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// Two scene files of `count` objects each under a temporary data folder, laid out as a level: rooms of
// ten objects (a parent and nine children), most of them static boxes, a tenth dynamic bodies.
struct SceneFiles {
    fs::path folder;

    explicit SceneFiles(int count) {
        std::random_device random;
        // The random suffix keeps two runs at the same time from sharing a folder, which the first
        // to finish would delete.
        folder = fs::temp_directory_path() / ("zundrel-scene-bench-" + std::to_string(random()));
        fs::create_directories(folder / "scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before anything reads it. The list order gives the scene indices: A is 0, B
        // is 1.
        std::ofstream(folder / "build.json") << R"(["scenes/A.scene.json", "scenes/B.scene.json"])";
        const std::string text = Text(count);
        std::ofstream(folder / "scenes/A.scene.json") << text;
        // Both scenes have the same content, so a switch costs the same work in either direction.
        std::ofstream(folder / "scenes/B.scene.json") << text;
    }
    ~SceneFiles() {
        std::error_code ignored;
        // The overload with an error code doesn't throw when the removal fails, as a destructor
        // must not.
        fs::remove_all(folder, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other one still uses
    // it.
    SceneFiles(const SceneFiles&) = delete;
    SceneFiles& operator=(const SceneFiles&) = delete;

    static std::string Text(int count) {
        std::ostringstream out;
        out << "{\n    \"objects\": [\n";
        // The smallest square grid that holds all objects: 100 gives a side of 10, 1000 gives 32.
        // With side 10, object i = 75 lands at x = 10, z = 14.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            const int id = i + 1;
            const float x = 2.0f * static_cast<float>(i % side);
            const float z = 2.0f * static_cast<float>(i / side);
            out << "        { \"id\": " << id << ", \"name\": \"Object" << id << "\"";
            if (i % 10 != 0) {
                // Ids start at 1, so the parent is the id of the first object in the same group of
                // ten. For i = 27 that is 27 - 7 + 1 = 21, the object written at i = 20; a parent
                // thus comes before its children in the file.
                out << ", \"parent\": " << (i - i % 10 + 1);
            }
            out << ", \"position\": [" << x << ", 0.5, " << z << "]";
            if (i % 10 == 9) {
                out << ", \"components\": [ { \"type\": \"BoxCollider\", \"fields\": { \"size\": [0.5, 0.5, "
                       "0.5] } },"
                       " { \"type\": \"Rigidbody\" } ] }";
            } else {
                out << ", \"static\": true, \"components\": [ { \"type\": \"BoxCollider\", \"fields\": "
                       "{ \"size\": [1, 1, 1] } } ] }";
            }
            // JSON allows no comma after the last element.
            out << (i + 1 < count ? ",\n" : "\n");
        }
        out << "    ]\n}\n";
        return out.str();
    }
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that can't be opened yields an empty string, which makes the JSON parse throw instead
    // of timing nothing.
    text << in.rdbuf();
    return text.str();
}

// The floor a scene switch cannot go under: reading the file and parsing its JSON, nothing built.
double BareParseSeconds(const fs::path& file) {
    // The best of five runs is kept, as the one least disturbed by other work on the machine. The
    // clock is read before the parsed tree is destroyed, so freeing it isn't counted here, while
    // in the bare parse benchmark it falls inside the timed loop.
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        nlohmann::json parsed = nlohmann::json::parse(ReadAll(file));
        benchmark::DoNotOptimize(parsed);
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_BareParse(benchmark::State& state) {
    const SceneFiles files(static_cast<int>(state.range(0)));
    const fs::path file = files.folder / "scenes/A.scene.json";
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(ReadAll(file));
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}

// A single-mode switch between the two scenes, completed at the frame's scene-load phase: the old
// scene's objects destroyed, the new one's read, built, registered with physics and awoken.
void BM_SceneSwitch(benchmark::State& state) {
    // Declared first so that it is destroyed last: the folder must outlive the database and the
    // manager that read from it.
    const SceneFiles files(static_cast<int>(state.range(0)));
    TypeRegistry types;
    RegisterPhysicsTypes(types);
    World world;
    FrameLoop loop{world};
    PhysicsWorld physics{world};
    physics.Install(loop);
    AssetDatabase assets(files.folder, types);
    world.Set<AssetDatabase>(&assets);
    SceneManager scenes(world, assets, SceneManager::ReadBuildList(assets));
    scenes.Install(loop);
    // Scene 0 is in place before timing starts, so the first measured switch already has a scene
    // to tear down, like the later ones.
    scenes.LoadSceneNow(0);
    loop.Step(kFrame);
    int next = 1;
    // A clock of its own, because the ratio below needs the time per switch while the function is
    // still running.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto operation = scenes.LoadScene(next);
        loop.Step(kFrame);
        // One step must complete the switch. If it doesn't, the figures would be meaningless, so
        // the run is marked as failed; SkipWithError doesn't leave the loop, hence the break.
        if (!operation->isDone() || operation->failed()) {
            state.SkipWithError(operation->error().c_str());
            break;
        }
        // Alternates between 1 and 0, so each pass loads the scene that isn't current.
        next = 1 - next;
    }
    // The lower bound of 1 avoids a division by zero when the loop stopped early.
    const double switched = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double parse = BareParseSeconds(files.folder / "scenes/A.scene.json");
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["parse_us"] = parse * 1e6;
    // Time per switch over the bare parse of one file, both measured in this run.
    state.counters["x_parse"] = switched / parse;
    // The manager is destroyed before the loop it was installed in, so it is taken off while both
    // still exist.
    scenes.Uninstall(loop);
}

BENCHMARK(BM_BareParse)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneSwitch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zundrel::Engine
BENCHMARK_MAIN();
