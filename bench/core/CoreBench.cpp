/*
 * Measures the engine's frame loop, its scene loading and the heap allocations of a steady frame,
 * each timing paired with a barer baseline on the same data. Spinner is the common workload: the
 * frame benchmarks add it to objects directly, while SceneText writes it as JSON for the loader
 * and the two parse benchmarks. Each benchmark builds its own world or text before the timed loop,
 * so setup stays out of the result. The difference between a benchmark and its baseline is the
 * cost of the engine layer.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::Engine {
namespace {

constexpr int kComponents = 10000;
constexpr int kSceneObjects = 5000;

class Spinner final : public Component {
public:
    // Running state, absent from DeclareFields, unlike the five values below that a scene file can
    // set.
    float angle = 0.0f;
    float speed = 1.0f;
    std::string label;
    Vector3 axis{0.0f, 1.0f, 0.0f};
    bool clockwise = false;
    Ref<SceneObject> pivot;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("speed", &Spinner::speed);
        f.Field("label", &Spinner::label);
        f.Field("axis", &Spinner::axis);
        f.Field("clockwise", &Spinner::clockwise);
        f.Field("pivot", &Spinner::pivot);
    }
    // The step is a constant rather than the loop's frame time, so the engine loop and the plain
    // loop do the same arithmetic.
    void Update() override { angle += speed * 0.016f; }
};

// The engine loop: 10,000 components with Update, one frame per iteration.
void BM_FrameLoopUpdate(benchmark::State& state) {
    World world;
    FrameLoop loop(world);
    for (int i = 0; i < kComponents; ++i) {
        world.CreateObject("spinner").AddComponent<Spinner>();
    }
    // One step before timing keeps the work of a first frame out of the measured ones.
    loop.Step(1.0f / 60.0f);
    for (auto _ : state) {
        loop.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameLoopUpdate);

// Its baseline: a plain loop of virtual Update calls over the same components.
void BM_PlainVirtualUpdate(benchmark::State& state) {
    World world;
    std::vector<Component*> components;
    for (int i = 0; i < kComponents; ++i) {
        components.push_back(&world.CreateObject("spinner").AddComponent<Spinner>());
    }
    for (auto _ : state) {
        for (Component* c : components) {
            c->Update();
        }
        // Makes the compiler treat the written angles as observed, so it can't drop or merge the
        // updates of successive passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualUpdate);

// A scene file of 5,000 objects: a root every ten, each object with a component of five fields.
std::string SceneText() {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (int i = 1; i <= kSceneObjects; ++i) {
        // Rounds down to the first id of each group of ten: ids 21 to 30 all give 21, so 27 has
        // parent 21. The root has the lowest id and is therefore written before its children.
        const int root = ((i - 1) / 10) * 10 + 1;
        nlohmann::ordered_json o = {{"id", i},
                                    {"name", "Object" + std::to_string(i)},
                                    {"position", {i * 0.5, 0.0, -i * 0.25}},
                                    {"rotation", {0, i % 360, 0}}};
        if (i != root) {
            o["parent"] = root;
        }
        // The pivot is an object id, here the group's root, so object 27 refers to 21 and object
        // 21 refers to itself.
        o["components"] = {{{"type", "Spinner"},
                            {"fields",
                             {{"speed", i * 0.1},
                              {"label", "spinner " + std::to_string(i)},
                              {"axis", {0, 1, 0}},
                              {"clockwise", i % 2 == 0},
                              {"pivot", root}}}}};
        objects.push_back(std::move(o));
    }
    return nlohmann::ordered_json{{"objects", std::move(objects)}}.dump(4);
}

void BM_LoadScene5000(benchmark::State& state) {
    const std::string text = SceneText();
    TypeRegistry types;
    // The name must equal the "type" string SceneText writes.
    types.RegisterComponent<Spinner>("Spinner");
    AssetDatabase assets(".", types);
    SceneLoader loader(assets);
    World world;
    for (auto _ : state) {
        Scene& scene = loader.LoadFromText(world, text, "scenes/Bench.scene.json");
        // Unloading is left out of the time but must happen in each pass, or the world would gain
        // another 5,000 objects per iteration.
        state.PauseTiming();
        world.UnloadScene(scene);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadScene5000)->Unit(benchmark::kMillisecond);

// Its baseline: nlohmann-json parsing the same text, nothing else.
void BM_ParseScene5000WithNlohmann(benchmark::State& state) {
    const std::string text = SceneText();
    for (auto _ : state) {
        // The document is local to the loop body, so the time includes freeing it as well as
        // parsing.
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseScene5000WithNlohmann)->Unit(benchmark::kMillisecond);

// For the breakdown: the insertion-ordered document the loader reads (fields keep file order).
void BM_ParseScene5000Ordered(benchmark::State& state) {
    const std::string text = SceneText();
    for (auto _ : state) {
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_ParseScene5000Ordered)->Unit(benchmark::kMillisecond);

// Steady play: heap allocations per frame with 10,000 updating components and the scene manager.
void BM_SteadyStateAllocations(benchmark::State& state) {
    World world;
    FrameLoop loop(world);
    AssetDatabase assets(".");
    SceneManager scenes(world, assets);
    scenes.Install(loop);
    for (int i = 0; i < kComponents; ++i) {
        world.CreateObject("spinner").AddComponent<Spinner>();
    }
    // Ten unmeasured frames let one-time setup and early buffer growth happen before the count is
    // read.
    for (int i = 0; i < 10; ++i) {
        loop.Step(1.0f / 60.0f);
    }
    const int64_t before = Bench::HeapAllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        loop.Step(1.0f / 60.0f);
        ++frames;
    }
    // A plain counter is reported as computed: 30 allocations over 1,000 frames would show as
    // 0.03, so even a rare allocation stays visible.
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::HeapAllocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SteadyStateAllocations);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
