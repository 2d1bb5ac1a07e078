/*
 * Measures the time and heap allocations of a frame with many animators, and of a frame with one
 * timeline director. RunFrames builds a Scene, warms it up, then times pairs of Drive, which sets
 * the parameters, and Step, which advances the loop. The clips' events end in StepSounds counters,
 * which show that events really were delivered. Allocation counts are differences taken around the
 * timed loop, so setup and warm-up stay out of them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/timeline/PlayableDirector.h"

namespace Zundrel::Engine {
namespace {

// The sound bridge an enemy's clips call: footsteps and named sounds.
class StepSounds : public Component, public MethodTarget<StepSounds> {
public:
    int steps = 0;
    int sounds = 0;
    // Maps the names written in the clips' events to methods; these strings have to match those in
    // EnemyController.
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("OnStep", &StepSounds::OnStep);
        m.Add("PlaySound", &StepSounds::PlaySound);
    }
    void OnStep() { ++steps; }
    // Counts a call when its name is not empty, so the argument has to arrive for the total to
    // grow.
    void PlaySound(std::string_view name) { sounds += static_cast<int>(name.size() > 0); }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<AnimationEvent> events) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    c->events = std::move(events);
    return c;
}

// An enemy body: idle, walk and run by "walkSpeed", an attack by trigger, a hit from any state,
// and an upper-body layer switched by a bool.
std::shared_ptr<AnimatorController> EnemyController() {
    auto c = std::make_shared<AnimatorController>();
    // Conditions and Drive find parameters by these names, so a rename has to be made in all three
    // places.
    c->parameters = {{"walkSpeed"},
                     {"attack", AnimatorParameterType::Trigger},
                     {"hit", AnimatorParameterType::Trigger},
                     {"crouch", AnimatorParameterType::Bool},
                     {"Nervous", AnimatorParameterType::Int}};
    // Two OnStep events in each looping clip keep events coming while an enemy walks or runs.
    auto walkClip = Clip("Walk", 1.0f, true, {{0.25f, "OnStep"}, {0.75f, "OnStep"}});
    auto runClip = Clip("Run", 0.6f, true, {{0.15f, "OnStep"}, {0.45f, "OnStep"}});
    auto attackClip = Clip("Attack", 1.2f, false, {{0.4f, "PlaySound", "Slap"}});
    using M = AnimatorConditionMode;
    AnimatorLayer base;
    base.name = "Base";
    // The thresholds fit the speeds Drive aims for: 0 is below 0.1 and leads to Idle, 1.5 lies
    // between 0.1 and 2 and leads to Walk, and 3 is above 2 and leads to Run. Attack is entered
    // from Walk and left at its exit time, with no condition.
    base.states = {
        {"Idle",
         Clip("Idle", 2.0f, true, {}),
         1.0f,
         "",
         {{.destination = "Walk", .conditions = {{M::Greater, "walkSpeed", 0.1f}}, .duration = 0.2f}}},
        {"Walk",
         walkClip,
         1.0f,
         "",
         {{.destination = "Run", .conditions = {{M::Greater, "walkSpeed", 2.0f}}, .duration = 0.2f},
          {.destination = "Idle", .conditions = {{M::Less, "walkSpeed", 0.1f}}, .duration = 0.2f},
          {.destination = "Attack", .conditions = {{M::If, "attack", 0}}}}},
        {"Run",
         runClip,
         1.0f,
         "",
         {{.destination = "Walk", .conditions = {{M::Less, "walkSpeed", 2.0f}}, .duration = 0.2f}}},
        {"Attack",
         attackClip,
         1.0f,
         "",
         {{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.1f}}},
        {"Hit",
         Clip("Hit", 0.5f, false, {}),
         1.0f,
         "",
         {{.destination = "Idle", .hasExitTime = true, .exitTime = 1.0f}}},
    };
    // With canTransitionToSelf false, a new hit does not restart Hit while it is the current
    // state.
    base.anyStateTransitions = {
        {.destination = "Hit", .conditions = {{M::If, "hit", 0}}, .canTransitionToSelf = false}};
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.defaultWeight = 0.5f;
    // The two transitions test the same bool in opposite ways, so this layer follows crouch in
    // both directions, independent of the base layer's state.
    upper.states = {
        {"Relaxed",
         Clip("Relaxed", 1.5f, true, {}),
         1.0f,
         "",
         {{.destination = "Crouched", .conditions = {{M::If, "crouch", 0}}, .duration = 0.1f}}},
        {"Crouched",
         Clip("Crouched", 1.5f, true, {}),
         1.0f,
         "",
         {{.destination = "Relaxed", .conditions = {{M::IfNot, "crouch", 0}}, .duration = 0.1f}}}};
    c->layers = {base, upper};
    return c;
}

// The loop is built on the world and so has to be declared after it. The raw pointers refer to
// components owned by the world's objects and hold as long as those objects do.
struct Scene {
    World world;
    FrameLoop loop{world};
    std::vector<Animator*> animators;
    std::vector<StepSounds*> receivers;
    int64_t frame = 0;

    int64_t EventsHeard() const {
        int64_t n = 0;
        for (const StepSounds* r : receivers) {
            n += r->steps + r->sounds;
        }
        return n;
    }

    explicit Scene(int count) {
        // One controller is shared by all the animators, so the clips and states exist once
        // whatever the count.
        auto controller = EnemyController();
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world.CreateObject("Enemy" + std::to_string(i));
            Animator& a = o.AddComponent<Animator>();
            receivers.push_back(&o.AddComponent<StepSounds>());
            a.runtimeAnimatorController = controller;
            animators.push_back(&a);
        }
    }
    // What the enemy facades do each frame: damp the walk speed, now and then attack or crouch.
    void Drive(bool byId) {
        // Hashed once, on the first call, which falls in the warm-up; the timed frames by id
        // contain no hashing.
        static const int32_t walkSpeed = Animator::StringToHash("walkSpeed");
        static const int32_t attack = Animator::StringToHash("attack");
        static const int32_t crouch = Animator::StringToHash("crouch");
        const float dt = 1.0f / 60.0f;
        for (size_t i = 0; i < animators.size(); ++i) {
            Animator& a = *animators[i];
            // The target speed changes every 120 frames and is shifted by the index, so neighbours
            // differ. At frame 130, animator 1 gets (1 + 1) % 3 = 2, times 1.5, which is 3.
            const float target = ((frame / 120 + static_cast<int64_t>(i)) % 3) * 1.5f;
            // Each animator attacks once in 240 frames, in its own turn: animator 0 at frame 0,
            // animator 1 at frame 239. With 100 animators no frame has more than one attack.
            const bool attackNow = (frame + static_cast<int64_t>(i)) % 240 == 0;
            const bool crouchNow = ((frame / 90 + static_cast<int64_t>(i)) % 2) == 0;
            if (byId) {
                // The time passed is ten frames' worth, about 0.17 s, so the damped value follows
                // its target faster than at the real frame time.
                a.SetFloat(walkSpeed, target, 0.3f, dt * 10.0f);
                a.SetBool(crouch, crouchNow);
                if (attackNow) {
                    a.SetTrigger(attack);
                }
            } else {
                a.SetFloat("walkSpeed", target, 0.3f, dt * 10.0f);
                a.SetBool("crouch", crouchNow);
                if (attackNow) {
                    a.SetTrigger("attack");
                }
            }
        }
        ++frame;
    }
};

void RunFrames(benchmark::State& state, bool byId) {
    Scene scene(static_cast<int>(state.range(0)));
    // 600 frames cover five speed phases of 120, so each animator has been given all three target
    // speeds, and at least two attacks, before timing starts.
    for (int i = 0; i < 600; ++i) {  // warm up: every state visited, buffers at their size
        scene.Drive(byId);
        scene.loop.Step(1.0f / 60.0f);
    }
    const int64_t heardBefore = scene.EventsHeard();
    const int64_t before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        scene.Drive(byId);
        scene.loop.Step(1.0f / 60.0f);
    }
    // Read before the counters are filled in, because adding those can allocate as well.
    const int64_t allocations = Bench::HeapAllocationCount() - before;
    state.counters["events/frame"] = benchmark::Counter(
        static_cast<double>(scene.EventsHeard() - heardBefore) / static_cast<double>(state.iterations()));
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["animators"] = static_cast<double>(state.range(0));
}

// A frame of 100 animators: parameters set by name, each animator updated, events delivered.
void BM_AnimatorsFrameByName(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_AnimatorsFrameByName)->Arg(100);

// The same with parameter ids from StringToHash.
void BM_AnimatorsFrameById(benchmark::State& state) {
    RunFrames(state, true);
}
// The run with 100 compares directly with the one by name; 400 shows how the cost grows with the
// number.
BENCHMARK(BM_AnimatorsFrameById)->Arg(100)->Arg(400);

// A cutscene director with signal and animation tracks, stepped per frame.
void BM_DirectorFrame(benchmark::State& state) {
    World world;
    FrameLoop loop{world};
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->duration = 30.0;
    // Looping keeps the director busy for however many iterations the benchmark library chooses.
    timeline->wrapMode = TimelineWrapMode::Loop;
    TimelineTrack signals;
    signals.name = "Signals";
    // Markers lie at 0, 0.5 and so on up to 29.5 s, all inside the 30 s duration; at 60 frames a
    // second one falls due about every 30 frames.
    for (int i = 0; i < 60; ++i) {
        SignalMarker m;
        m.time = 0.5 * i;
        m.signal = "ShowSubtitle";
        signals.markers.push_back(m);
    }
    // The track is copied into the timeline, so its markers have to be complete by now.
    timeline->tracks.push_back(signals);
    SceneObject& cutscene = world.CreateObject("Cutscene");
    SignalReceiver& receiver = cutscene.AddComponent<SignalReceiver>();
    int shown = 0;
    receiver.On("ShowSubtitle").Add([&shown](const TimelineSignal&) { ++shown; });
    PlayableDirector& director = cutscene.AddComponent<PlayableDirector>();
    // The binding finds its track by name, so the string has to equal the one in signals.name.
    director.bindings.push_back({"Signals", &cutscene});
    director.playableAsset = timeline;
    director.Play();
    // Ten seconds of play, enough to pass about twenty markers before allocations are counted.
    for (int i = 0; i < 600; ++i) {
        loop.Step(1.0f / 60.0f);
    }
    const int64_t before = Bench::HeapAllocationCount();
    for (auto _ : state) {
        loop.Step(1.0f / 60.0f);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::HeapAllocationCount() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(shown);
}
BENCHMARK(BM_DirectorFrame);

}  // namespace
}  // namespace Zundrel::Engine

BENCHMARK_MAIN();
