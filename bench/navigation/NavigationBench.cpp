/*
 * Measures building a navigation mesh, querying it through the engine and directly through Detour,
 * moving agents over it and carving it with an obstacle. Level generates the walls from a fixed
 * seed, and Data builds one mesh with 512 points on it that all but the build benchmark share. The
 * path benchmarks walk the same sequence of point pairs, so their times can be compared.
 * Benchmarks that install the shared mesh into a world of their own must uninstall it before that
 * world goes, because the mesh lives on for the next one.
 */
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/navigation/Navigation.h"

// Path queries and agents on a 100 x 100 m level of 10 x 10 m rooms joined by doors, with a corridor
// 4 m wide through the middle in each direction.

namespace Zundrel::Engine {
namespace {

// A small deterministic generator so every run asks the same queries.
struct Lcg {
    uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and
        // always below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

std::vector<NavMeshBuildSource> Level() {
    std::vector<NavMeshBuildSource> sources;
    // Centred at -0.1 with a height of 0.2, so the walking surface lies at y = 0.
    sources.push_back(MakeBoxSource(Vector3(50, -0.1f, 50), Vector3(100, 0.2f, 100)));
    auto wall = [&](float x0, float z0, float x1, float z1) {
        // A wall is given as a line, so the axis without length gets a thickness of 0.2 m: (10, 0)
        // to (10, 4) becomes a box of 0.2 by 4 m.
        const float sx = x1 - x0 > 0.0f ? x1 - x0 : 0.2f;
        const float sz = z1 - z0 > 0.0f ? z1 - z0 : 0.2f;
        if (sx > 0.0f && sz > 0.0f) {
            sources.push_back(
                MakeBoxSource(Vector3((x0 + x1) * 0.5f, 1.5f, (z0 + z1) * 0.5f), Vector3(sx, 3, sz)));
        }
    };
    // Seeded on each call, so the build benchmark and the shared mesh get identical levels.
    Lcg rng{12345u};
    // Walls on every 10 m line, each 10 m segment with a 2 m door somewhere along it; the lines at 50 m
    // are left out to make the two corridors.
    for (int line = 1; line < 10; ++line) {
        if (line == 5) {
            continue;
        }
        const float at = static_cast<float>(line) * 10.0f;
        for (int segment = 0; segment < 10; ++segment) {
            const float from = static_cast<float>(segment) * 10.0f;
            // The opening starts 1.5 to 6.5 m into the segment and is 2 m wide, which leaves at
            // least 1.5 m of wall on both sides. For segment 3 a draw of 0.5 puts it from 34 to
            // 36. One draw serves both the wall along z and the one along x.
            const float door = from + 1.5f + rng.Next() * 5.0f;
            wall(at, from, at, door);
            wall(at, door + 2.0f, at, from + 10.0f);
            wall(from, at, door, at);
            wall(door + 2.0f, at, from + 10.0f, at);
        }
    }
    // Eight lines of ten segments with four pieces each give 320 walls, plus the floor.
    return sources;
}

// The mesh and the query points that the benchmarks have in common, costly enough to build once.
struct Shared {
    Shared() : mesh(std::make_unique<NavMesh>()) {
        Log::SetMinimumLevel(LogLevel::Warning);
        mesh->Build(Level(), "benchmark level");
        Lcg rng{777u};
        // A point that misses the mesh is drawn again, so the loop ends only if the build produced
        // ground to hit.
        while (points.size() < 512) {
            // Braces fix the order of the two draws, x before z. With parentheses the compiler
            // could choose, and the points might differ between builds.
            const Vector3 p{rng.Next() * 100.0f, 0.0f, rng.Next() * 100.0f};
            if (auto hit = mesh->SamplePosition(p, 0.5f)) {
                points.push_back(hit->position);
            }
        }
    }
    std::unique_ptr<NavMesh> mesh;
    std::vector<Vector3> points;
};

// Built on the first call and kept until the program ends. Callers fetch it before their timed
// loop, so the build isn't charged to whichever benchmark runs first.
Shared& Data() {
    static Shared shared;
    return shared;
}

void BM_BuildLevel(benchmark::State& state) {
    const std::vector<NavMeshBuildSource> level = Level();
    // A mesh of its own, so rebuilding it leaves the shared one alone.
    NavMesh mesh;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.Build(level, "benchmark level").polygons);
    }
    state.counters["polygons"] = static_cast<double>(mesh.polygonCount());
    state.counters["tiles"] = static_cast<double>(mesh.tileCount());
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Through our API: nearest polygons, A*, string pulling, corners into a reused path.
void BM_PathQuery_NavMesh(benchmark::State& state) {
    Shared& d = Data();
    const NavMeshQueryFilter filter = d.mesh->MakeFilter();
    NavMeshPath path;
    size_t i = 0;
    size_t corners = 0;
    for (auto _ : state) {
        const Vector3& a = d.points[i % d.points.size()];
        // Picks a partner by stepping seven at a time: query 0 joins points 0 and 3, query 100
        // joins 100 and 191. The two indexes differ by 6i + 3, which is odd, so with 512 points
        // they can't coincide.
        const Vector3& b = d.points[(i * 7 + 3) % d.points.size()];
        d.mesh->CalculatePath(a, b, filter, path);
        corners += path.corners.size();
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // Averaged per query, to set beside the Detour figure and see whether both find similar paths.
    state.counters["corners"] =
        benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathQuery_NavMesh);

// The same queries straight on Detour: findNearestPoly twice, findPath, findStraightPath.
void BM_PathQuery_RawDetour(benchmark::State& state) {
    Shared& d = Data();
    dtNavMeshQuery* query = d.mesh->detourQuery();
    dtQueryFilter filter;
    // Starts from the same engine filter as the other path benchmark, so both search under equal
    // rules.
    d.mesh->ToDetourFilter(d.mesh->MakeFilter(), filter);
    // Detour takes half extents, so this searches a box of 2 by 4 by 2 m around the point.
    const float extents[3] = {1.0f, 2.0f, 1.0f};
    // Buffers are allocated once outside the loop. Their sizes must match the limits of 2048
    // polygons and 256 corners passed below, with three floats per corner.
    std::vector<dtPolyRef> polys(2048);
    std::vector<float> straight(256 * 3);
    std::vector<unsigned char> flags(256);
    std::vector<dtPolyRef> refs(256);
    size_t i = 0;
    size_t corners = 0;
    for (auto _ : state) {
        const Vector3& a = d.points[i % d.points.size()];
        const Vector3& b = d.points[(i * 7 + 3) % d.points.size()];
        dtPolyRef start = 0;
        dtPolyRef end = 0;
        float sp[3], ep[3];
        query->findNearestPoly(&a.x, extents, &filter, &start, sp);
        query->findNearestPoly(&b.x, extents, &filter, &end, ep);
        int count = 0;
        query->findPath(start, end, sp, ep, &filter, polys.data(), &count, 2048);
        int n = 0;
        // Without a polygon path there is nothing to straighten, and n stays 0.
        if (count > 0) {
            query->findStraightPath(sp, ep, polys.data(), count, straight.data(), flags.data(), refs.data(),
                                    &n, 256);
        }
        corners += static_cast<size_t>(n);
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["corners"] =
        benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathQuery_RawDetour);

void BM_SamplePosition(benchmark::State& state) {
    Shared& d = Data();
    size_t i = 0;
    for (auto _ : state) {
        // Moves the query about 0.95 m off a point known to be on the mesh, so the search has to
        // look around but has ground within its 2 m reach.
        const Vector3 p = d.points[i % d.points.size()] + Vector3(0.7f, 0.5f, -0.4f);
        benchmark::DoNotOptimize(d.mesh->SamplePosition(p, 2.0f));
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SamplePosition);

// 20 agents walking between random points for 1,000 frames of 1/60 s.
void BM_Agents20x1000Frames(benchmark::State& state) {
    Shared& d = Data();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        auto loop = std::make_unique<FrameLoop>(*world);
        d.mesh->Install(*world, *loop);
        std::vector<NavMeshAgent*> agents;
        // Seeded inside the loop so that each iteration sends the agents to the same sequence of
        // destinations.
        Lcg rng{99u};
        for (int a = 0; a < 20; ++a) {
            SceneObject& o = world->CreateObject("Agent");
            // Steps of 13 give the 20 agents distinct starting indexes, from 0 to 247.
            o.transform().SetPosition(d.points[static_cast<size_t>(a) * 13 % d.points.size()]);
            NavMeshAgent& agent = o.AddComponent<NavMeshAgent>();
            agent.speed = 3.5f;
            agents.push_back(&agent);
        }
        for (NavMeshAgent* agent : agents) {
            agent->SetDestination(d.points[static_cast<size_t>(rng.Next() * 511.0f)]);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < 1000; ++frame) {
            loop->Step(1.0f / 60.0f);
            for (NavMeshAgent* agent : agents) {
                // Arrival counts as within 1 cm. The agent then gets a new target at once, so the
                // crowd keeps walking for the whole run.
                if (agent->remainingDistance() <= 0.01f) {
                    agent->SetDestination(d.points[static_cast<size_t>(rng.Next() * 511.0f)]);
                }
            }
        }
        state.PauseTiming();
        // The shared mesh is detached first, while both still exist; then the loop goes before the
        // world it was built on.
        d.mesh->Uninstall(*world, *loop);
        loop.reset();
        world.reset();
        state.ResumeTiming();
    }
    // An item is one frame of all 20 agents, not one agent's step.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_Agents20x1000Frames)->Unit(benchmark::kMillisecond);

// A door obstacle switching carving on and off every frame: the tile rebuilds of the carve.
void BM_CarveToggle(benchmark::State& state) {
    Shared& d = Data();
    World world;
    FrameLoop loop(world);
    d.mesh->Install(world, loop);
    SceneObject& o = world.CreateObject("Door");
    // On the wall line at x = 10, halfway along its first segment.
    o.transform().SetPosition({10.0f, 1.0f, 5.0f});
    NavMeshObstacle& door = o.AddComponent<NavMeshObstacle>();
    door.size = {0.4f, 2.0f, 2.2f};
    for (auto _ : state) {
        door.carving = !door.carving;
        // Updates the mesh directly instead of stepping the loop, which keeps the rest of a frame
        // out of the time.
        d.mesh->Update(1.0f / 60.0f);
    }
    d.mesh->Uninstall(world, loop);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CarveToggle);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
