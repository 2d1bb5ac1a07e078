/*
 * Times ray casts, sphere casts, overlaps, character moves and rigid-body stepping over one kind
 * of bumpy terrain level. The four query benchmarks and the character benchmark share a single
 * static level, built on first use, and the queries walk the same stored rays in the same order,
 * so their figures can be set side by side. The stepping benchmark builds a level of its own,
 * because its 200 bodies would otherwise lie in the way of the shared rays. The character
 * benchmark puts a player into the shared level and must take it out again before it returns.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine {
namespace {

constexpr int kGrid = 70;  // 70 x 70 quads: 9,800 triangles of terrain
constexpr float kCell = 1.0f;
// Even the flattest ray the generator can give, about (1, -0.2, 1) before normalizing, falls some
// 8.4 units over this length. From y = 4 it ends below the terrain's lowest point, -0.8, unless it
// leaves the mesh sideways first.
constexpr float kRayLength = 60.0f;
// Must stay a power of two: the loops wrap their index with & (kRays - 1), so index 4096 becomes 0
// again.
constexpr int kRays = 4096;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

// A static level: a bumpy terrain mesh plus a few walls, and a fixed set of rays through it.
struct Level {
    World world;
    PhysicsWorld physics{world};
    std::vector<Ray> rays;

    Level() {
        SceneObject& terrain = world.CreateObject("Terrain");
        terrain.isStatic = true;
        // The object stays inactive while the vertex and index lists are filled, and is switched
        // on once both are complete.
        terrain.SetActive(false);
        auto& mesh = terrain.AddComponent<MeshCollider>();
        for (int z = 0; z <= kGrid; ++z) {
            for (int x = 0; x <= kGrid; ++x) {
                const float h = 0.8f * std::sin(0.3f * x) * std::cos(0.25f * z);
                mesh.vertices.push_back({x * kCell, h, z * kCell});
            }
        }
        for (int z = 0; z < kGrid; ++z) {
            for (int x = 0; x < kGrid; ++x) {
                // A row holds kGrid + 1 = 71 vertices, one more than its quads. For x = 2, z = 1
                // the corner is 73, and the quad becomes triangles (73, 144, 74) and (74, 144,
                // 145), which share the edge 74-144 and wind the same way.
                const int i = z * (kGrid + 1) + x;
                mesh.triangles.insert(mesh.triangles.end(),
                                      {i, i + kGrid + 1, i + 1, i + 1, i + kGrid + 1, i + kGrid + 2});
            }
        }
        terrain.SetActive(true);
        for (int w = 0; w < 20; ++w) {
            SceneObject& wall = world.CreateObject("Wall");
            wall.isStatic = true;
            // The walls stand in a row from x = 0 to 66.5 across the middle of the terrain, from y
            // = 0 to 3 and z = 32 to 38.
            wall.transform().SetPosition({3.5f * w, 1.5f, 35.0f});
            wall.AddComponent<BoxCollider>().size = {0.3f, 3.0f, 6.0f};
        }
        // The shared level is queried without ever being stepped, so the transforms set above are
        // synced here by hand.
        physics.SyncTransforms();
        // A fixed seed gives the same rays on each run of a build, so a change in the timings
        // doesn't come from a different set of rays.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> across(2.0f, kGrid * kCell - 2.0f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (int r = 0; r < kRays; ++r) {
            Ray ray;
            // Starts at least 2 units inside the terrain's edge and above both the highest ground
            // (0.8) and the wall tops (3.0), so no ray begins inside geometry.
            ray.origin = {across(rng), 4.0f, across(rng)};
            // Mostly downwards and sideways, as sight lines and ground probes are.
            ray.direction = glm::normalize(Vector3(unit(rng), -0.2f - std::abs(unit(rng)), unit(rng)));
            rays.push_back(ray);
        }
    }
};

Level& SharedLevel() {
    // The benchmark library may call a benchmark function several times while it settles the
    // iteration count. The static keeps the level from being rebuilt each time, and callers fetch
    // it before their timed loop.
    static Level level;
    return level;
}

void BM_RaycastOurs(benchmark::State& state) {
    Level& level = SharedLevel();
    size_t i = 0;
    int hits = 0;
    const auto allocations = Bench::HeapAllocationCount();
    for (auto _ : state) {
        const Ray& ray = level.rays[i++ & (kRays - 1)];
        const RaycastHit hit = level.physics.Raycast(ray.origin, ray.direction, kRayLength);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
    // The direct Bullet benchmark reports the same share over the same rays; a clear gap between
    // the two would mean that they don't answer the same question.
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
    state.counters["allocs/ray"] = static_cast<double>(Bench::HeapAllocationCount() - allocations) /
                                   static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastOurs);

// Bullet's own closest-hit ray on the same world, for comparison.
void BM_RaycastBulletDirect(benchmark::State& state) {
    Level& level = SharedLevel();
    btDiscreteDynamicsWorld& bullet = level.physics.bulletWorld();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = level.rays[i++ & (kRays - 1)];
        // Bullet takes two end points instead of a direction and a length. The direction is of
        // unit length, so the segment is exactly kRayLength long.
        const Vector3 end = ray.origin + ray.direction * kRayLength;
        const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        const btVector3 to(end.x, end.y, end.z);
        // Made anew for each ray, since it remembers the closest hit fraction so far and would
        // reject farther hits on the next ray.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        bullet.rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastBulletDirect);

void BM_SphereCast(benchmark::State& state) {
    Level& level = SharedLevel();
    size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = level.rays[i++ & (kRays - 1)];
        benchmark::DoNotOptimize(level.physics.SphereCast(ray.origin, 0.25f, ray.direction, kRayLength));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SphereCast);

void BM_OverlapSphere(benchmark::State& state) {
    Level& level = SharedLevel();
    size_t i = 0;
    Collider* found[16];
    for (auto _ : state) {
        const Ray& ray = level.rays[i++ & (kRays - 1)];
        // Lowers the ray's start from y = 4 to 0.5, so the unit sphere reaches from -0.5 to 1.5,
        // around the height of the ground. The ray's direction plays no part here.
        benchmark::DoNotOptimize(level.physics.OverlapSphere(ray.origin - Vector3(0, 3.5f, 0), 1.0f, found));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere);

// 200 boxes and balls dropped in a heap onto the terrain, re-dropped every 150 steps so most of
// them are awake and touching.
void BM_Step200Bodies(benchmark::State& state) {
    Level level;
    struct Start {
        Rigidbody* body;
        Vector3 position;
    };
    std::vector<Start> starts;
    for (int b = 0; b < 200; ++b) {
        // Two layers of 10 x 10 bodies, 1.1 apart and at most 0.8 wide, so none overlap at the
        // start. Body 157 starts at (27.7, 4.1, 25.5).
        const Vector3 p(20.0f + (b % 10) * 1.1f, 3.0f + (b / 100) * 1.1f, 20.0f + ((b / 10) % 10) * 1.1f);
        SceneObject& o = level.world.CreateObject("Body");
        o.transform().SetPosition(p);
        auto& rb = o.AddComponent<Rigidbody>();
        if (b % 2 == 0) {
            o.AddComponent<BoxCollider>().size = {0.8f, 0.8f, 0.8f};
        } else {
            o.AddComponent<SphereCollider>().radius = 0.4f;
        }
        starts.push_back({&rb, p});
    }
    // A first drop outside the timing, so the contact lists have grown to their working size.
    for (int i = 0; i < 150; ++i) {
        level.physics.Step(0.02f);
    }
    int steps = 0;
    const auto allocations = Bench::HeapAllocationCount();
    for (auto _ : state) {
        // The count is raised first, so the re-drops come before steps 150, 300 and so on; the
        // first 149 timed steps carry on from the warm-up drop. Pausing stops the clock but not
        // the allocation count, so whatever a re-drop allocates is part of allocs/step.
        if (++steps % 150 == 0) {
            state.PauseTiming();
            for (const Start& s : starts) {
                s.body->transform().SetPosition(s.position);
                // Without this a body would start its new drop with the speed it had in the heap.
                // Its rotation is left as it was.
                s.body->SetVelocity({0, 0, 0});
                s.body->SetAngularVelocity({0, 0, 0});
                s.body->WakeUp();
            }
            state.ResumeTiming();
        }
        level.physics.Step(0.02f);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(Bench::HeapAllocationCount() - allocations) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(BM_Step200Bodies)->Unit(benchmark::kMicrosecond);

// The player's per-frame move over the terrain.
void BM_CharacterMove(benchmark::State& state) {
    Level& level = SharedLevel();
    SceneObject& player = level.world.CreateObject("Player");
    player.transform().SetPosition({10, 2, 10});
    auto& cc = player.AddComponent<CharacterController>();
    cc.center = {0, 1, 0};
    // No frame loop runs here, so the clock is set by hand to the same 0.02 s that scales the walk
    // below.
    level.world.clock.deltaTime = 0.02f;
    int frame = 0;
    for (auto _ : state) {
        const float angle = 0.01f * static_cast<float>(frame++);
        // Speed 4 with a turn of 0.01 radians per 0.02 s frame makes a circle of radius 8.
        // Unhindered, the path from (10, 10) stays within x 2 to 18 and z 10 to 26, on the terrain
        // and clear of the walls. The steady -9 presses the player onto the ground.
        const Vector3 walk(std::cos(angle) * 4.0f, -9.0f, std::sin(angle) * 4.0f);
        benchmark::DoNotOptimize(cc.Move(walk * 0.02f));
    }
    state.SetItemsProcessed(state.iterations());
    // The level outlives this call, so a player left behind would be met by later queries and
    // joined by another on the next call.
    level.world.DestroyImmediate(player);
}
BENCHMARK(BM_CharacterMove);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
