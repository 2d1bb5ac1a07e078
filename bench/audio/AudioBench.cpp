/*
 * Measures the audio system under load: 200 sounds started and played out, a steady 200 with ended
 * ones replaced, and 200 long ones that just keep going. Each benchmark builds an AudioScene,
 * starts sounds through Start and advances time with the frame loop. The clip length given to the
 * scene decides whether sounds end during the run. Music from a playlist plays beside them in all
 * three.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Also the number of emitters, so Start can use an index below it directly.
constexpr int kSounds = 200;

// A level's worth of audio: a listener, twenty sound groups of four variations on two buses,
// two hundred emitters to play them at, and music on a playlist.
struct AudioScene {
    World world;
    FrameLoop loop{world};
    AudioSystem audio;
    AudioManager manager;
    std::vector<Transform*> emitters;
    std::vector<std::string> groupNames;
    int64_t soundEvents = 0;

    explicit AudioScene(float clipLength) {
        // A fixed seed makes the random draws repeat from run to run, so results can be compared.
        Random::InitState(1);
        audio.Install(world, loop);
        manager.Install(world, loop);
        // The handler keeps this scene's address, so the scene has to stay where it was built.
        audio.soundEvents.Add([this](const SoundEvent&) { ++soundEvents; });
        world.CreateScene("level");
        world.CreateObject("camera").AddComponent<AudioListener>();
        manager.AddBus(SoundBusSettings{"Sfx", 0.8f, {}});
        manager.AddBus(SoundBusSettings{"World", 1.0f, {}});
        for (int g = 0; g < 20; ++g) {
            auto group = std::make_shared<SoundGroup>();
            group->name = "Group" + std::to_string(g);
            // Groups alternate between the buses, ten on each; the names have to match those added
            // above.
            group->bus = g % 2 == 0 ? "Sfx" : "World";
            group->pitchMin = 0.9f;
            group->pitchMax = 1.1f;
            for (int v = 0; v < 4; ++v) {
                auto clip = std::make_shared<AudioClip>();
                clip->name = group->name + "_" + std::to_string(v);
                // The four variations last 0.75, 0.875, 1 and 1.125 times the given length. For
                // 0.25 s that is about 0.19, 0.22, 0.25 and 0.28 s, so sounds started together end
                // in different frames.
                clip->length = clipLength * (0.75f + 0.125f * static_cast<float>(v));
                SoundVariation variation;
                variation.clip = clip;
                group->variations.push_back(variation);
            }
            groupNames.push_back(group->name);
            manager.AddGroup(group);
        }
        for (int i = 0; i < kSounds; ++i) {
            SceneObject& o = world.CreateObject("emitter" + std::to_string(i));
            // Places the emitters on a grid of 20 by 10, one unit apart: emitter 45 stands at x 5,
            // z 2.
            o.transform().SetPosition(Vector3(static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20)));
            emitters.push_back(&o.transform());
        }
        auto playlist = std::make_shared<Playlist>();
        playlist->name = "Level";
        for (int s = 0; s < 3; ++s) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = "song" + std::to_string(s);
            // Fixed at 3 s whatever the clip length, so songs can change while a benchmark runs.
            clip->length = 3.0f;
            playlist->songs.push_back(PlaylistSong{clip, {}, 1.0f, 1.0f});
        }
        manager.AddPlaylist(playlist);
        auto& music = world.CreateObject("music").AddComponent<PlaylistController>();
        // Started by name, so the playlist has to be added to the manager first.
        music.StartPlaylist("Level");
    }

    // The index has to lie from 0 to 199, because it picks the emitter directly, while the group
    // wraps around after 20. Index 45 plays Group5 following emitter 45; index 44 plays Group4
    // with no emitter. Over 200 indexes the three ways get 67, 67 and 66 sounds.
    PlaySoundResult Start(int i) {
        const std::string& group = groupNames[static_cast<size_t>(i) % groupNames.size()];
        switch (i % 3) {
            case 0:
                return manager.Play3DSoundFollowingTransform(group, *emitters[static_cast<size_t>(i)]);
            case 1:
                return manager.Play3DSoundAtTransform(group, *emitters[static_cast<size_t>(i)]);
            default:
                return manager.PlaySound(group);
        }
    }
};

// 200 sounds started in one frame and played to their end (clips of 0.2-0.35 s, 60 frames a second).
void BM_Start200SoundsAndPlayToTheEnd(benchmark::State& state) {
    AudioScene scene(0.25f);
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSounds; ++i) {
            scene.Start(i);
        }
        // Plays until no sound is live, so the next round starts from the same state. At normal
        // pitch the longest clip, 0.28 s, takes about 17 frames.
        while (scene.manager.liveSoundCount() > 0) {
            scene.loop.Step(kFrame);
            ++frames;
        }
    }
    state.SetItemsProcessed(state.iterations() * kSounds);
    state.counters["frames_per_round"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Start200SoundsAndPlayToTheEnd)->Unit(benchmark::kMicrosecond);

// One frame with 200 sounds playing and a new sound started for each that ends (about 13 a frame),
// after a warm-up that fills the voice pool. Reports heap allocations per frame.
void BM_SteadyFrame200Sounds(benchmark::State& state) {
    AudioScene scene(0.25f);
    std::vector<PlaySoundResult> playing(kSounds);
    // A slot is refilled with its own index, so the mix of groups and ways of playing stays the
    // same however long the run is.
    auto refill = [&] {
        for (int i = 0; i < kSounds; ++i) {
            if (!scene.manager.IsPlaying(playing[static_cast<size_t>(i)].sound)) {
                playing[static_cast<size_t>(i)] = scene.Start(i);
            }
        }
    };
    // Two seconds, or about eight lifetimes of a 0.25 s clip, so starts and ends are spread over
    // the frames before counting begins.
    for (int warm = 0; warm < 120; ++warm) {
        refill();
        scene.loop.Step(kFrame);
    }
    const int64_t eventsBefore = scene.soundEvents;
    const int64_t allocationsBefore = Bench::HeapAllocationCount();
    for (auto _ : state) {
        refill();
        scene.loop.Step(kFrame);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::HeapAllocationCount() - allocationsBefore) / frames);
    state.counters["sound_events_per_frame"] =
        benchmark::Counter(static_cast<double>(scene.soundEvents - eventsBefore) / frames);
    // Read after the last step, so sounds that ended in it are not yet replaced and the number can
    // be below 200.
    state.counters["live_sounds"] = benchmark::Counter(static_cast<double>(scene.manager.liveSoundCount()));
}
BENCHMARK(BM_SteadyFrame200Sounds)->Unit(benchmark::kMicrosecond);

// One frame of 200 long sounds that neither start nor end: the cost of keeping them going.
void BM_Frame200LongSounds(benchmark::State& state) {
    // The shortest variation lasts 750000 s, or 45 million frames, so no sound ends while the
    // benchmark runs.
    AudioScene scene(1.0e6f);
    for (int i = 0; i < kSounds; ++i) {
        scene.Start(i);
    }
    // Takes the first frame after the starts out of the timing and the allocation count.
    scene.loop.Step(kFrame);
    const int64_t allocationsBefore = Bench::HeapAllocationCount();
    for (auto _ : state) {
        scene.loop.Step(kFrame);
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::HeapAllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Frame200LongSounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
