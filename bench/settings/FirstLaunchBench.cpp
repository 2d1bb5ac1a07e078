/*
 * Compares two ways of saving a full set of settings to a new preference file: a flush after each
 * value, or a single frame step after the last one. Both variants run the same routine, which sets
 * up an empty store with the clock paused and times the saves and the step. The program has its
 * own main so that the temporary folder can be removed after the last benchmark.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/storage/PreferenceFlush.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/settings/PreferenceServices.h"

namespace Zundrel::Data {
namespace {

constexpr int kSettings = 17;  // what the first launch writes: every setting at its default

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps runs at the same time apart. The folder is created on the first
        // call and the same path is returned from then on.
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("zundrel-bench-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

// The first launch's frame: no preference file yet, every setting saved at its default, then the frame
// ends. `flushEach` is the store written through after every value, as the settings path used to do.
void FirstLaunchFrame(benchmark::State& state, bool flushEach) {
    const std::filesystem::path file = Folder() / "preferences.json";
    // The names are built up front, so joining strings isn't part of the timing.
    std::string names[kSettings];
    for (int i = 0; i < kSettings; ++i) {
        names[i] = "Setting" + std::to_string(i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        {
            // A new store on each pass, made after the file is gone, so no value from the previous
            // pass is left on disk or in memory.
            Engine::PreferenceStore store(file);
            Engine::World world;
            world.Set<Engine::PreferenceStore>(&store);
            Engine::FrameLoop loop(world);
            Engine::PreferenceFlush flush;
            flush.Install(loop);
            SaveService save(&store, "zd_");
            state.ResumeTiming();
            for (int i = 0; i < kSettings; ++i) {
                save.SaveFloatProperty(names[i], 0.5f + static_cast<float>(i));
                if (flushEach) {
                    (void)store.Flush();
                }
            }
            // The end of the frame, where the installed flush gets its turn. The write-through
            // variant runs it as well, so the two differ just in the extra flushes.
            loop.Step(1.0f / 60.0f);
            // Paused before the block closes, which keeps the destruction of the loop, world and
            // store out of the timing.
            state.PauseTiming();
            world.Set<Engine::PreferenceStore>(nullptr);
        }
        state.ResumeTiming();
    }
}

void BM_FirstLaunchSettings_WriteEach(benchmark::State& state) {
    FirstLaunchFrame(state, true);
}
void BM_FirstLaunchSettings_OneWritePerFrame(benchmark::State& state) {
    FirstLaunchFrame(state, false);
}
BENCHMARK(BM_FirstLaunchSettings_WriteEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLaunchSettings_OneWritePerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zundrel::Data

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // Runs after the benchmarks have finished. The error code keeps a failed removal from throwing
    // out of main.
    std::filesystem::remove_all(Zundrel::Data::Folder(), ignored);
    return 0;
}
