/*
 * Measures the cost and the heap allocations of one whole frame with the real player template in a
 * small world. The level wires up physics, tweens, tasks and injection, builds the floor, then
 * loads, injects and spawns the player and walks it through a warm-up, all before timing starts.
 * Each measured frame feeds a look input, steps the loop and casts one ray from the camera. The
 * level lives on between calls of the benchmark, so the walk carries on where it stopped.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTypes.h"
#include "foundation/settings/Settings.h"
#include "foundation/time/MainCancellationTokenProvider.h"
#include "foundation/time/TimeAdapter.h"
#include "game/player/avatar/Player.h"
#include "game/player/avatar/PlayerTypes.h"

namespace Zundrel::Game::Player {
namespace {

constexpr int kGrid = 70;  // 70 x 70 quads: 9,800 triangles of floor
constexpr float kFrame = 1.0f / 60.0f;

// When the variable is unset the path is relative, so the program must then be started from the
// folder that holds data.
std::filesystem::path DataFolder() {
    const char* root = std::getenv("ZUNDREL_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : ".") / "data";
}

Engine::TypeRegistry& Types() {
    // Filled once, on first use. The level asks for it during its own construction, so this static
    // is finished earlier and destroyed later than the level whose asset database was given it.
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        Engine::RegisterPhysicsTypes(t);
        Engine::RegisterAnimationTypes(t);
        Engine::RegisterUiTypes(t);
        Engine::RegisterNavigationTypes(t);
        RegisterGamePlayerTypes(t);
        return t;
    }();
    return types;
}

// The player template on a gently bumpy floor of about 10,000 triangles, walking in circles while it
// looks around, with one selection ray from the camera per frame.
struct Level {
    // Declaration order matters from here on: members are built top to bottom and destroyed bottom
    // to top. The settings and tokens handed to the container therefore outlive the world, and the
    // world outlives the loop, scheduler, physics and container built on it.
    Zundrel::Data::Settings settings;
    Utils::MainCancellationTokenProvider tokens;
    Engine::World world;
    Engine::Container container{world};
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::PhysicsWorld physics{world};
    Engine::TweenManager tweens;
    Engine::AssetDatabase data{DataFolder(), Types()};
    // Both pointers refer into objects of the world and are set in the constructor; this struct
    // doesn't own them.
    Player* player = nullptr;
    Engine::Transform* camera = nullptr;

    Level() {
        physics.Install(loop);
        tweens.Install(world, loop);
        world.Set<Engine::AssetDatabase>(&data);
        Engine::SceneObject& floor = world.CreateObject("Floor");
        floor.isStatic = true;
        floor.tag = "TileSurface";
        // Kept inactive until the mesh lists are complete, then switched on below.
        floor.SetActive(false);
        auto& mesh = floor.AddComponent<Engine::MeshCollider>();
        for (int z = 0; z <= kGrid; ++z) {
            for (int x = 0; x <= kGrid; ++x) {
                // Centres the floor on the origin, from -35 to 35 on both axes, with bumps of at
                // most 0.05, so the ground is uneven but easy to walk.
                mesh.vertices.push_back(
                    {x - kGrid / 2.0f, 0.05f * std::sin(0.3f * x) * std::cos(0.25f * z), z - kGrid / 2.0f});
            }
        }
        for (int z = 0; z < kGrid; ++z) {
            for (int x = 0; x < kGrid; ++x) {
                // Rows are 71 vertices apart: quad x = 0, z = 1 has corner 71 and gives (71, 142,
                // 72) and (72, 142, 143).
                const int i = z * (kGrid + 1) + x;
                mesh.triangles.insert(mesh.triangles.end(),
                                      {i, i + kGrid + 1, i + 1, i + 1, i + kGrid + 1, i + kGrid + 2});
            }
        }
        floor.SetActive(true);

        Utils::TimeAdapter& time = world.CreateObject("TimeAdapter").AddComponent<Utils::TimeAdapter>();
        // These bindings have to exist before the template is instantiated below, because the
        // objects are injected from within that call.
        container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
        container.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
        container.Bind<Zundrel::Data::ISettings>().FromInstance(&settings);
        settings.SetSensivityValue(30.0f);
        auto playerTemplate = data.Load<Engine::Template>("player/Player.template.json");
        Engine::SceneObject& root =
            Engine::Instantiate(world, *playerTemplate, nullptr,
                                [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                                    // Hands the objects made from the template to the container,
                                    // which fills in their dependencies from the bindings above.
                                    container.InjectObjects(objects);
                                });
        player = root.GetComponent<Player>();
        camera = &player->PlayerCamera()->Transform();
        loop.Step(kFrame);
        Engine::SceneObject& spawn = world.CreateObject("Spawn");
        spawn.transform().SetPosition({0.0f, 0.8f, 0.0f});
        // Spawning is asynchronous and its result is dropped, so nothing here waits for it to
        // finish. The 30 steps that follow give it half a second of game time before movement and
        // looking are allowed.
        player->Spawn(spawn.transform(), true, {}).Forget();
        for (int i = 0; i < 30; ++i) {
            loop.Step(kFrame);
        }
        player->SetCanMove(true);
        player->SetCanLook(true);
        // Given once and not repeated by Frame(), so the walk depends on the movement keeping its
        // last input.
        player->PlayerMovement()->Move({0.3f, 1.0f});
        // Warm up: the walk animation, the floor tag and the caches settle.
        for (int i = 0; i < 600; ++i) {
            Frame();
        }
    }
    void Frame() {
        // The same sideways look on each frame keeps turning the player, which bends the steady
        // walk into a circle and keeps it on the finite floor.
        player->PlayerCamera()->MoveCamera({1.0f, 0.0f});
        loop.Step(kFrame);
        // Cast after the step, so it starts from where the camera ended up in this frame.
        // DoNotOptimize keeps the unused result from letting the compiler drop the query.
        benchmark::DoNotOptimize(Engine::Physics::Raycast(world, camera->position(), camera->forward(), 1.0f,
                                                          Engine::kDefaultRaycastLayers,
                                                          Engine::QueryTriggerInteraction::Ignore));
    }
};

void BM_PlayerFrame(benchmark::State& state) {
    // Static, so that loading the template and the 600 warm-up frames happen once, even when the
    // library calls this function again with a larger iteration count.
    static Level level;
    const std::int64_t before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        level.Frame();
    }
    const double allocations = static_cast<double>(Bench::HeapAllocationCount() - before);
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
    // A check on the run itself, read after the last frame: 0 means the player was off the ground
    // then, and the timings may not be those of a normal walk.
    state.counters["grounded"] = level.player->PlayerMovement()->CharacterController()->isGrounded() ? 1 : 0;
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zundrel::Game::Player

BENCHMARK_MAIN();
