#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A generated level of `count` objects on a floor, laid out on a grid: 70% static geometry (boxes
// marked static), 20% objects moved every frame as animators move them (boxes, not static), 10% dynamic
// bodies resting on the floor; one selection ray per frame from a walking eye.
struct GeneratedLevel {
    World world;
    FrameLoop loop{world};
    PhysicsWorld physics{world};
    std::vector<Transform*> animated;
    float time = 0.0f;

    explicit GeneratedLevel(int count) {
        physics.Install(loop);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        SceneObject& floor = world.CreateObject("Floor");
        floor.isStatic = true;
        floor.transform().SetPosition({side, -0.5f, side});
        floor.AddComponent<BoxCollider>().size = {4.0f * side, 1.0f, 4.0f * side};
        for (int i = 0; i < count; ++i) {
            const Vector3 at(2.0f * static_cast<float>(i % side), 0.5f, 2.0f * static_cast<float>(i / side));
            SceneObject& o = world.CreateObject("Object");
            o.transform().SetPosition(at);
            const int kind = i % 10;
            if (kind < 7) {
                o.isStatic = true;
                o.AddComponent<BoxCollider>();
            } else if (kind < 9) {
                o.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
                animated.push_back(&o.transform());
            } else {
                o.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
                o.AddComponent<Rigidbody>();
            }
        }
        // Warm up: the bodies settle and fall asleep.
        for (int i = 0; i < 240; ++i) {
            Frame();
        }
    }

    void Frame() {
        time += kFrame;
        for (size_t i = 0; i < animated.size(); ++i) {
            const Vector3 p = animated[i]->position();
            animated[i]->SetPosition({p.x, 0.5f + 0.25f * std::sin(time + static_cast<float>(i)), p.z});
        }
        loop.Step(kFrame);
        const Vector3 eye(1.0f + std::fmod(time, 10.0f), 1.6f, 0.5f);
        benchmark::DoNotOptimize(physics.Raycast(eye, {0.0f, -0.2f, 1.0f}, 2.0f));
    }
};

void BM_GeneratedLevelFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    static std::map<int, std::unique_ptr<GeneratedLevel>> levels;
    std::unique_ptr<GeneratedLevel>& level = levels[count];
    if (level == nullptr) {
        level = std::make_unique<GeneratedLevel>(count);
    }
    const std::int64_t before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        level->Frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::HeapAllocationCount() - before) / static_cast<double>(state.iterations());
    // Seconds per object and frame; compare across sizes within one run.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GeneratedLevelFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zundrel::Engine
BENCHMARK_MAIN();
