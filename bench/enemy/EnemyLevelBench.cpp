#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/app/structure/WalkScript.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Frames measured: from shortly after the player has the controls, ten seconds of the first day.
constexpr int64_t kFirstMeasured = Testing::kWalkFromFrame + 30;
constexpr int64_t kMeasuredFrames = 600;

constexpr int64_t kGuard = 11;    // the demo's guard, copied with everything below it
constexpr int64_t kEnemies = 10;  // the object whose starter lists the enemies' AIs
constexpr int64_t kFirstNewId = 100000;

// Where the copies stand when the day begins: along the hall and in the living room, where the guard
// patrols.
constexpr float kPosts[][3] = {{-4, 0, 8}, {-2, 0, 9.5f}, {0, 0, 7.5f},  {2, 0, 9.5f},
                               {4, 0, 8},  {7, 0, 7.5f},  {10, 0, 9.5f}, {8, 0, 10}};

fs::path SourceData() {
    const char* root = std::getenv("ZUNDREL_SOURCE_DIR");
    return fs::path(root != nullptr ? root : ".") / "data";
}

// Integer field values that name an object of the copied tree name the copy's object instead.
void Remap(Json& value, const std::map<int64_t, int64_t>& ids) {
    if (value.is_number_integer()) {
        const auto it = ids.find(value.get<int64_t>());
        if (it != ids.end()) {
            value = it->second;
        }
    } else if (value.is_structured()) {
        for (Json& item : value) {
            Remap(item, ids);
        }
    }
}

// The demo's game scene with `copies` more guards, each with its own post and listed with the enemies.
Json GameSceneWithGuards(const Json& scene, int copies) {
    Json out = scene;
    Json& objects = out["objects"];
    std::set<int64_t> tree{kGuard};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Json& o : objects) {
            if (o.contains("parent") && tree.count(o["parent"].get<int64_t>()) != 0 &&
                tree.insert(o["id"].get<int64_t>()).second) {
                grew = true;
            }
        }
    }
    std::vector<Json> originals;
    for (const Json& o : objects) {
        if (tree.count(o["id"].get<int64_t>()) != 0) {
            originals.push_back(o);
        }
    }
    Json* starter = nullptr;
    for (Json& o : objects) {
        if (o["id"] == kEnemies) {
            starter = &o["components"][0]["fields"]["enemiesAIsObjects"];
        }
    }
    int64_t next = kFirstNewId;
    for (int k = 0; k < copies; ++k) {
        std::map<int64_t, int64_t> ids;
        for (int64_t id : tree) {
            ids[id] = next++;
        }
        const int64_t post = next++;
        const float* at = kPosts[static_cast<size_t>(k) % std::size(kPosts)];
        objects.push_back(
            {{"id", post}, {"name", "CopyPost" + std::to_string(k)}, {"position", {at[0], at[1], at[2]}}});
        for (Json copy : originals) {
            const bool root = copy["id"] == kGuard;
            copy["name"] = copy["name"].get<std::string>() + std::to_string(k);
            if (copy.contains("components")) {
                for (Json& component : copy["components"]) {
                    if (!component.contains("fields")) {
                        continue;
                    }
                    Remap(component["fields"], ids);
                    if (root && component["type"] == "EnemyInitialStatePosition") {
                        component["fields"]["beginInTransform"] = post;
                    }
                }
            }
            copy["id"] = ids.at(copy["id"].get<int64_t>());
            if (copy.contains("parent")) {
                Remap(copy["parent"], ids);
            }
            if (root) {
                copy["position"] = {at[0], at[1], at[2]};
                if (starter != nullptr) {
                    starter->push_back(copy["id"]);
                }
            }
            objects.push_back(std::move(copy));
        }
    }
    return out;
}

struct DataCopy {
    fs::path folder;

    explicit DataCopy(int copies) {
        std::random_device random;
        folder = fs::temp_directory_path() / ("zundrel-enemy-bench-" + std::to_string(random()));
        fs::create_directories(folder);
        fs::copy(SourceData(), folder / "data", fs::copy_options::recursive);
        const fs::path game = folder / "data/scenes/Game.scene.json";
        Json scene;
        {
            std::ifstream in(game);
            scene = Json::parse(in);
        }
        std::ofstream(game) << GameSceneWithGuards(scene, copies).dump(1);
        std::ofstream(folder / "walk.input") << Testing::kWalkScript;
    }
    ~DataCopy() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// The demo's first day played by the walk script, with the demo's two enemies (the guard and the
// charger) and `state.range(0)` copies of the guard patrolling from posts across the house and chasing
// the player when they see him. Reports the CPU time of the measured frames (the median, the mean and
// the 95th percentile), the navigation agents (the enemies and the cat), how many of them walked a
// metre or more over the frames measured, and the components in the world.
void BM_EnemyLevelFrame(benchmark::State& state) {
    const DataCopy data(static_cast<int>(state.range(0)));
    RunnerOptions options;
    options.dataFolder = data.folder / "data";
    options.headless = true;
    options.frames = kFirstMeasured + kMeasuredFrames;
    options.userData = (data.folder / "user").string();
    options.inputScript = (data.folder / "walk.input").string();

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(kMeasuredFrames));
    int agents = 0;
    int components = 0;
    int moved = 0;  // agents a metre or more from where they were when the measure began
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Vector3>> starts;
    int code = 0;
    std::string errors;
    for (auto _ : state) {
        double last = ThreadSeconds();
        std::ostringstream out;
        std::ostringstream err;
        code = Run(options, out, err, [&](Engine::World& world, int64_t frame) {
            const double now = ThreadSeconds();
            if (frame == kFirstMeasured) {
                world.ForEachObject([&](Engine::SceneObject& o) {
                    components += static_cast<int>(o.components().size());
                    if (o.GetComponent<Engine::NavMeshAgent>() != nullptr) {
                        ++agents;
                        starts.emplace_back(&o, o.transform().position());
                    }
                });
            } else if (frame > kFirstMeasured) {
                frames.push_back(now - last);
            }
            if (frame == kFirstMeasured + kMeasuredFrames) {
                for (const auto& [object, start] : starts) {
                    moved += object && glm::distance(object->transform().position(), start) >= 1.0f ? 1 : 0;
                }
            }
            last = ThreadSeconds();
        });
        errors = err.str();
    }
    if (code != 0) {
        state.SkipWithError(("the run ended with " + std::to_string(code) + ": " + errors).c_str());
        return;
    }
    double total = 0.0;
    for (double f : frames) {
        total += f;
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["frame_us"] = Median(frames) * 1e6;
    state.counters["mean_us"] = frames.empty() ? 0.0 : total / static_cast<double>(frames.size()) * 1e6;
    state.counters["p95_us"] = sorted.empty() ? 0.0 : sorted[sorted.size() * 95 / 100] * 1e6;
    state.counters["agents"] = agents;
    state.counters["components"] = components;
    state.counters["moved"] = moved;
}
BENCHMARK(BM_EnemyLevelFrame)->Arg(0)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zundrel::App
BENCHMARK_MAIN();
